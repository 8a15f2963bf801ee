#pragma once

#include <QPushButton>

class QPaintEvent;

namespace corvamap {

// A push button with a picture that shows the keyboard focus by a dotted
// rectangle inside its face (PaintFocusCue).
class TBitBtn : public QPushButton {
  Q_OBJECT

 public:
  TBitBtn(const QIcon& picture, const QString& text, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvamap
