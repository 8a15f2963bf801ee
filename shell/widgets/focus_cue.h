#pragma once

class QWidget;

namespace corvamap {

// Paints the keyboard focus of a focused button as a dotted rectangle
// `inset` pixels inside its face, a cue apart from the default button's
// frame; call it after the button has painted itself.
void PaintFocusCue(QWidget& button, int inset);

}  // namespace corvamap
