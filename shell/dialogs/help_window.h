#pragma once

#include <QDialog>

class QShowEvent;
class QTextBrowser;
class QUrl;

namespace corvamap {

// A window reading the help document; it stays open beside the main window.
class THelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* parent = nullptr);

  // Shows `document` from its start, its contents, and brings the window to the front.
  void ShowContents(const QUrl& document);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QTextBrowser* browser_;
};

}  // namespace corvamap
