/*
 * Remembers the focused widget on construction and hands the focus back on destruction.
 */
#include "shell/dialogs/focus_keeper.h"

#include <QApplication>

namespace corvamap {

TFocusKeeper::TFocusKeeper() : control_(QApplication::focusWidget()) {}

TFocusKeeper::~TFocusKeeper() {
  QWidget* control = control_.data();
  // The QPointer is null if the control was deleted meanwhile; a hidden control is left alone too.
  if (control == nullptr || !control->isVisible()) return;
  control->window()->activateWindow();
  control->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace corvamap
