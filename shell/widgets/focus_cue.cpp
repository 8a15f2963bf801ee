/*
 * Outlines a focused button's face in its text colour; without the focus it paints nothing.
 */
#include "shell/widgets/focus_cue.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace corvamap {

void PaintFocusCue(QWidget& button, int inset) {
  if (!button.hasFocus()) return;
  QPainter painter(&button);
  painter.setPen(QPen(button.palette().color(QPalette::ButtonText), 1, Qt::DotLine));
  // drawRect covers one pixel more than the width and height given, hence the extra -1: at width
  // 80 and inset 4 the outline spans columns 4 to 75, with 4 free on either side.
  painter.drawRect(button.rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

}  // namespace corvamap
