#pragma once

#include <QLabel>
#include <QString>

namespace corvamap {

// Labels size themselves to their text; the panel cuts off what passes its edge.
inline void SetAutoSizedText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

}  // namespace corvamap
