/*
 * An application-wide event filter that swallows the user's input to one window: construction
 * installs it on qApp, destruction removes it, and in between eventFilter sees each event before
 * its receiver does.
 */
#include "shell/worker/input_blocker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <array>

namespace corvamap {

namespace {

constexpr std::array kInputEvents{
    QEvent::MouseButtonPress,
    QEvent::MouseButtonRelease,
    QEvent::MouseButtonDblClick,
    QEvent::Wheel,
    QEvent::KeyPress,
    QEvent::KeyRelease,
    QEvent::ShortcutOverride,
    QEvent::Shortcut,
    QEvent::ContextMenu,
    QEvent::TouchBegin,
    QEvent::TabletPress,
    QEvent::Close,
};

}  // namespace

TInputBlocker::TInputBlocker(QWidget* window) : window_(window) {
  qApp->installEventFilter(this);
}

TInputBlocker::~TInputBlocker() {
  qApp->removeEventFilter(this);
}

bool TInputBlocker::eventFilter(QObject* watched, QEvent* event) {
  if (std::find(kInputEvents.begin(), kInputEvents.end(), event->type()) == kInputEvents.end()) {
    return false;
  }
  // Objects that are not widgets pass through, and window() maps a child to its top-level window,
  // so a dialog with a window of its own keeps its input.
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (widget == nullptr || widget->window() != window_) return false;
  event->ignore();  // a close that is not accepted leaves the window open
  return true;
}

}  // namespace corvamap
