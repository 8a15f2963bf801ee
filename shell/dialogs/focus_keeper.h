#pragma once

#include <QPointer>
#include <QWidget>

namespace corvamap {

// Gives the focus back, when it goes out of scope, to the control that had
// it on construction, and activates its window. Without a window manager
// nothing reactivates a window when a dialog over it closes, and an edit
// left that way would never be rewritten when the user moves on.
class TFocusKeeper {
 public:
  TFocusKeeper();
  ~TFocusKeeper();
  TFocusKeeper(const TFocusKeeper&) = delete;
  TFocusKeeper& operator=(const TFocusKeeper&) = delete;

 private:
  QPointer<QWidget> control_;
};

}  // namespace corvamap
