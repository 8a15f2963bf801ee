#include "shell/widgets/speed_button.h"

#include <QKeySequence>

#include "shell/widgets/focus_cue.h"

namespace corvamap {

namespace {

// Around the 16 x 16 picture rather than across it.
constexpr int kFocusInset = 2;

}  // namespace

TSpeedButton::TSpeedButton(const QIcon& picture, const QString& text, const QString& action,
                           const QKeySequence& shortcut, QWidget* parent)
    : QToolButton(parent) {
  setIcon(picture);
  setText(text);  // first: a text replaces the shortcut by its mnemonic
  setFocusPolicy(Qt::TabFocus);
  setShortcut(shortcut);
  setToolTip(QStringLiteral("%1 (%2)").arg(action, shortcut.toString(QKeySequence::NativeText)));
}

void TSpeedButton::paintEvent(QPaintEvent* event) {
  QToolButton::paintEvent(event);
  PaintFocusCue(*this, kFocusInset);
}

}  // namespace corvamap
