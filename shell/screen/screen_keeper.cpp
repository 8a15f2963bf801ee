/*
 * Watches a window through an event filter and refits it while its frame settles. A show fits the
 * window at once and starts a polling timer; ticks, moves and resizes then go through Settle,
 * which does nothing until the window is visible and its frame known.
 */
#include "shell/screen/screen_keeper.h"

#include <QEvent>
#include <QWidget>

#include "shell/screen/screen_fit.h"

namespace corvamap {

namespace {

constexpr int kLookIntervalMs = 100;
// 30 looks 100 ms apart make about 3 seconds after the latest show.
constexpr int kLooks = 30;

}  // namespace

TScreenKeeper::TScreenKeeper(QWidget* window, std::optional<QSize> outerSize)
    : QObject(window), window_(window), outerSize_(outerSize) {
  settling_.setInterval(kLookIntervalMs);
  connect(&settling_, &QTimer::timeout, this, [this] {
    Settle();
    if (++looks_ >= kLooks) settling_.stop();
  });
  window->installEventFilter(this);
}

bool TScreenKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  switch (event->type()) {
    case QEvent::Show:
      KeepInsideAvailableArea(window_);
      Settle();
      looks_ = 0;
      settling_.start();
      break;
    case QEvent::Move:
    case QEvent::Resize:
      if (settling_.isActive() || outerSize_) Settle();
      break;
    default:
      break;
  }
  return false;
}

// Without a window manager there is no frame, and the window was kept
// inside at show.
void TScreenKeeper::Settle() {
  if (!window_->isVisible() || !HasKnownFrame(window_)) return;
  if (outerSize_) {
    const QSize frame = window_->frameGeometry().size() - window_->size();
    const QSize inner = *outerSize_ - frame;
    // Cleared before the resize, whose own Resize event comes back through the filter into Settle
    // and would apply the size again.
    outerSize_.reset();
    window_->resize(inner);
  }
  KeepInsideAvailableArea(window_);
}

}  // namespace corvamap
