/*
 * Shows a help document in a dialog made of one text browser, which each request points at the
 * document's contents anchor.
 */
#include "shell/help_window.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace corvamap {

namespace {

constexpr char kContentsAnchor[] = "contents";

}  // namespace

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Corvamap Help"));
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(560, 480);
}

void THelpWindow::ShowContents(const QUrl& document) {
  QUrl contents = document;
  contents.setFragment(QLatin1String(kContentsAnchor));
  browser_->setSource(contents);
  browser_->scrollToAnchor(QLatin1String(kContentsAnchor));
  // The window may already be open behind others: show changes nothing then, so raise and
  // activateWindow bring it to the front.
  show();
  raise();
  activateWindow();
}

}  // namespace corvamap
