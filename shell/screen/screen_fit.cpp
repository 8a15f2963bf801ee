#include "shell/screen/screen_fit.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace corvamap {

namespace {

// A window manager's usual frame: a title bar and thin borders.
constexpr QMargins kFrameAllowance(4, 24, 4, 4);

QRect AvailableArea(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The frame's size around the client area; none before the window is framed.
QSize FrameSize(const QWidget* window) {
  return window->frameGeometry().size() - window->size();
}

// At a scale factor Qt may report a frame smaller than the window while the
// window manager frames it; its place is not known then either.
bool FrameIsKnown(const QWidget* window) {
  const QSize frame = FrameSize(window);
  return frame.width() >= 0 && frame.height() >= 0;
}

}  // namespace

QSize RoomOnScreen(const QWidget* window) {
  return AvailableArea(window).marginsRemoved(kFrameAllowance).size();
}

bool HasKnownFrame(const QWidget* window) {
  const QSize frame = FrameSize(window);
  return FrameIsKnown(window) && !frame.isNull();
}

void KeepInsideAvailableArea(QWidget* window) {
  const QRect available = AvailableArea(window);
  if (available.isEmpty() || !FrameIsKnown(window)) return;
  // Before the window is framed, room is left for a frame. Qt does not
  // always hear of one put round a window that need not move for it.
  const bool framed = !FrameSize(window).isNull();
  const QRect area = framed ? available : available.marginsRemoved(kFrameAllowance);
  const QSize frame = FrameSize(window);
  const QSize inner = window->size().boundedTo(area.size() - frame);
  if (inner != window->size()) window->resize(inner);
  const QSize outer = inner + frame;
  const QPoint place = window->frameGeometry().topLeft();
  // The left and top edges win when the window cannot fit.
  const QPoint inside(
      std::max(area.left(), std::min(place.x(), area.right() + 1 - outer.width())),
      std::max(area.top(), std::min(place.y(), area.bottom() + 1 - outer.height())));
  if (inside != place) window->move(inside);
}

void CentreOnScreen(QWidget* window) {
  const QRect area = AvailableArea(window);
  if (area.isEmpty()) return;
  QRect outer(QPoint(), window->size() + FrameSize(window));
  outer.moveCenter(area.center());
  window->move(outer.topLeft());
}

void CentreOnWindow(QWidget* window, const QWidget* over) {
  if (over == nullptr) {
    CentreOnScreen(window);
    return;
  }
  QRect outer(QPoint(), window->size() + FrameSize(window));
  outer.moveCenter(over->window()->frameGeometry().center());
  window->move(outer.topLeft());
  KeepInsideAvailableArea(window);
}

}  // namespace corvamap
