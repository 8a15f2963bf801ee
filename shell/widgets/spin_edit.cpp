#include "shell/widgets/spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace corvamap {

namespace {

bool IsTypedCharacter(const QKeyEvent* event) {
  if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) return true;
  const QString text = event->text();
  return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {
  // Also keeps paste and cut, from keys or the context menu, off the text.
  lineEdit()->setReadOnly(true);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  if (IsTypedCharacter(event)) {
    QApplication::beep();
    event->accept();
    return;
  }
  QSpinBox::keyPressEvent(event);
}

}  // namespace corvamap
