#pragma once

#include <QObject>

class QWidget;

namespace corvamap {

// While it lives, the user's input to one window is dropped and the window
// cannot be closed: the window stays painted and alive, but takes no part
// while work that it started is running.
class TInputBlocker : public QObject {
  Q_OBJECT

 public:
  explicit TInputBlocker(QWidget* window);
  ~TInputBlocker() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
};

}  // namespace corvamap
