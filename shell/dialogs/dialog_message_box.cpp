#include "shell/dialogs/dialog_message_box.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QString>

#include "shell/dialogs/focus_keeper.h"
#include "shell/screen/screen_fit.h"

namespace corvamap {

QMessageBox::Icon DialogIcon(TBoxIcon icon) {
  switch (icon) {
    case TBoxIcon::Information:
      return QMessageBox::Information;
    case TBoxIcon::Warning:
      return QMessageBox::Warning;
    case TBoxIcon::Error:
    case TBoxIcon::Stop:
      break;
  }
  return QMessageBox::Critical;
}

namespace {

// A window manager cuts a title wider than its box. The title bar's font is
// the window manager's: a bold one with room for its buttons is a fair guess.
int TitleWidth(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  constexpr int kTitleBarButtons = 4;  // the icon, iconify, maximize, close
  return metrics.horizontalAdvance(title) + 2 * kTitleBarButtons * metrics.height();
}

// A box sizes itself as it is shown; only then can it be centred.
class TCentredMessageBox : public QMessageBox {
 public:
  TCentredMessageBox(Icon icon, const QString& title, const QString& text)
      : QMessageBox(icon, title, text, QMessageBox::Ok, QApplication::activeWindow()) {
    // The layout is the box's own grid: a spacer across it keeps the width.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
      grid->addItem(new QSpacerItem(TitleWidth(title), 0, QSizePolicy::Minimum), grid->rowCount(),
                    0, 1, grid->columnCount());
    }
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    CentreOnScreen(this);
  }
};

}  // namespace

void ShowDialogMessageBox(const TMessageBox& box) {
  const TFocusKeeper focus;
  TCentredMessageBox dialog(DialogIcon(box.Icon), QString::fromStdString(box.Caption),
                            QString::fromStdString(box.Text));
  dialog.exec();
}

}  // namespace corvamap
