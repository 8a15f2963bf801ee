/*
 * Paints a push button as its style does and, while it has the keyboard focus, a dotted rectangle
 * on top.
 */
#include "shell/bit_btn.h"

#include <QPainter>
#include <QPen>

namespace corvamap {

namespace {

constexpr int kFocusInset = 4;

}  // namespace

TBitBtn::TBitBtn(const QIcon& picture, const QString& text, QWidget* parent)
    : QPushButton(picture, text, parent) {}

void TBitBtn::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
  // On a button 100 pixels wide the lines fall at 4 and 95, four pixels from either edge: drawRect
  // reaches one pixel past the width, hence the extra -1.
  painter.drawRect(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
}

}  // namespace corvamap
