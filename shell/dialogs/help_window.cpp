/*
 * Shows the help document in a text browser that fills a dialog. The constructor builds the dialog
 * once; each ShowContents call then loads the document, scrolls to its top and brings the window
 * forward, so one window serves repeated requests.
 */
#include "shell/dialogs/help_window.h"

#include <QScrollBar>
#include <QShowEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/screen/screen_fit.h"
#include "shell/screen/screen_keeper.h"

namespace corvamap {

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Corvamap Help"));
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(560, 480);
  // Not stored: the keeper is handed this window when it is created.
  new TScreenKeeper(this);
}

void THelpWindow::ShowContents(const QUrl& document) {
  browser_->setSource(document);
  browser_->verticalScrollBar()->setValue(0);  // the contents open the document
  show();
  KeepInsideAvailableArea(this);
  // show() does nothing for a window already open, so these two calls are what bring it forward
  // then.
  raise();
  activateWindow();
}

// Over the main window, rather than where the screen keeper first put it.
void THelpWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) CentreOnWindow(this, parentWidget());
}

}  // namespace corvamap
