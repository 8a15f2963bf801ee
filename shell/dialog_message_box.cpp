#include "shell/dialog_message_box.h"

#include <QApplication>
#include <QString>

namespace corvamap {

QMessageBox::Icon DialogIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Information:
      return QMessageBox::Information;
    case BoxIcon::Error:
    case BoxIcon::Stop:
      break;
  }
  return QMessageBox::Critical;
}

void ShowDialogMessageBox(const MessageBox& box) {
  QMessageBox dialog(DialogIcon(box.Icon), QString::fromStdString(box.Caption),
                     QString::fromStdString(box.Text), QMessageBox::Ok,
                     QApplication::activeWindow());
  dialog.exec();
}

}  // namespace corvamap
