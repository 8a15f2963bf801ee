#pragma once

#include <QLabel>
#include <QString>

#include "shell/widgets/middle_elision.h"

namespace corvamap {

// Labels size themselves to their text; the panel cuts off what passes its edge.
inline void SetAutoSizedText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

// A file's name sized to its text where the room left in the panel allows,
// otherwise cut in the middle with "…"; the full path shows as the tooltip.
inline void SetAutoSizedFileName(QLabel* label, const QString& name, const QString& path) {
  constexpr int kRightMargin = 4;
  const int room = label->parentWidget()->contentsRect().right() - label->x() - kRightMargin;
  SetAutoSizedText(label, ElidedInTheMiddle(name, label->fontMetrics(), room));
  label->setToolTip(path);
}

}  // namespace corvamap
