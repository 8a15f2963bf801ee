#pragma once

#include <QSize>

class QWidget;

namespace corvamap {

// Keeps a window, frame included, inside its screen's available area: it is
// made smaller when it is larger, then moved in. At large scale factors a
// window placed or sized in logical pixels would otherwise run off the screen.
void KeepInsideAvailableArea(QWidget* window);

// The most a window's client area may take of its screen, room left for a
// frame; empty where no screen is known.
QSize RoomOnScreen(const QWidget* window);

// Whether a window manager has framed the window and Qt knows the frame.
bool HasKnownFrame(const QWidget* window);

// Places a window, frame included, in the middle of its screen's available area.
void CentreOnScreen(QWidget* window);

// Places a window, frame included, over the middle of the window `over`
// (on the screen, without one), then keeps it inside the available area.
void CentreOnWindow(QWidget* window, const QWidget* over);

}  // namespace corvamap
