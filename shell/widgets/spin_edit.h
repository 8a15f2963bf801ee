#pragma once

#include <QSpinBox>

class QKeyEvent;

namespace corvamap {

// A spin box whose number changes only by stepping: the arrows and the Up,
// Down, Page Up and Page Down keys. A typed character is refused with a beep.
class TSpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  explicit TSpinEdit(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace corvamap
