#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>
#include <optional>

class QWidget;

namespace corvamap {

// Keeps a top-level window, frame included, inside its screen's available
// area while a window manager frames and places it: at each show and for a
// few seconds after, whenever the frame is known. Qt learns the frame late
// and, at a scale factor, first wrong, so one look at show time is not
// enough. Given an outer size, the window takes it, frame included, once the
// frame is known, however late.
class TScreenKeeper : public QObject {
  Q_OBJECT

 public:
  explicit TScreenKeeper(QWidget* window, std::optional<QSize> outerSize = std::nullopt);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Settle();

  QWidget* window_;
  std::optional<QSize> outerSize_;
  QTimer settling_;
  int looks_ = 0;
};

}  // namespace corvamap
