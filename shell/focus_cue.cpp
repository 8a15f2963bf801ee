/*
 * Draws a dotted rectangle just inside a button that has the keyboard focus.
 */
#include "shell/focus_cue.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace corvamap {

namespace {

constexpr int kFocusInset = 4;

}  // namespace

void PaintFocusCue(QWidget& button) {
  if (!button.hasFocus()) return;
  // Qt lets a QPainter work on a widget only during its paint event, so this must be called from
  // the button's paintEvent.
  QPainter painter(&button);
  painter.setPen(QPen(button.palette().color(QPalette::ButtonText), 1, Qt::DotLine));
  painter.drawRect(
      button.rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
}

}  // namespace corvamap
