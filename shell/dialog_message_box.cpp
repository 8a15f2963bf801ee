/*
 * Shows an engine message as a modal box and returns once the user has dismissed it.
 */
#include "shell/dialog_message_box.h"

#include <QApplication>
#include <QString>

#include "shell/focus_keeper.h"
#include "shell/screen_fit.h"

namespace corvamap {

QMessageBox::Icon DialogIcon(TBoxIcon icon) {
  switch (icon) {
    case TBoxIcon::Information:
      return QMessageBox::Information;
    case TBoxIcon::Warning:
      return QMessageBox::Warning;
    // Error and Stop share the critical icon; returning it after the switch also gives a value
    // outside the enum a defined result.
    case TBoxIcon::Error:
    case TBoxIcon::Stop:
      break;
  }
  return QMessageBox::Critical;
}

namespace {

// A box sizes itself as it is shown; only then can it be centred.
class TCentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    CentreOnScreen(this);
  }
};

}  // namespace

void ShowDialogMessageBox(const TMessageBox& box) {
  // Declared before the dialog, so destroyed after it: the focus is read before the box takes it
  // and goes back once the box is gone.
  const TFocusKeeper focus;
  TCentredMessageBox dialog(DialogIcon(box.Icon), QString::fromStdString(box.Caption),
                            QString::fromStdString(box.Text), QMessageBox::Ok,
                            QApplication::activeWindow());
  dialog.exec();
}

}  // namespace corvamap
