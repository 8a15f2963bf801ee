/*
 * Lets QPushButton paint the whole button first, then draws the focus cue over it, 4 pixels inside
 * the edge.
 */
#include "shell/widgets/bit_btn.h"

#include "shell/widgets/focus_cue.h"

namespace corvamap {

namespace {

constexpr int kFocusInset = 4;

}  // namespace

TBitBtn::TBitBtn(const QIcon& picture, const QString& text, QWidget* parent)
    : QPushButton(picture, text, parent) {}

void TBitBtn::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  PaintFocusCue(*this, kFocusInset);
}

}  // namespace corvamap
