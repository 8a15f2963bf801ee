/*
 * Dismisses on a repeating timer whatever is in front, one modal widget per tick, so nested
 * dialogs are unwound before the windows are closed.
 */
#include "shell/dialogs/auto_close.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace corvamap {

namespace {

void CloseTopmost() {
  QWidget* modal = QApplication::activeModalWidget();
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    // Ends the dialog's exec() with the cancelled result.
    dialog->reject();
  } else if (modal != nullptr) {
    modal->close();
  } else {
    QApplication::closeAllWindows();
  }
}

}  // namespace

void StartAutoCloseFromEnvironment(QObject* owner) {
  bool valid = false;
  const int milliseconds = qEnvironmentVariableIntValue("CORVAMAP_AUTO_CLOSE_MS", &valid);
  // An unset, non-numeric, zero or negative value leaves the program without a timer.
  if (!valid || milliseconds <= 0) return;
  auto* timer = new QTimer(owner);
  QObject::connect(timer, &QTimer::timeout, timer, &CloseTopmost);
  timer->start(milliseconds);
}

}  // namespace corvamap
