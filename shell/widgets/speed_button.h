#pragma once

#include <QToolButton>

class QKeySequence;
class QPaintEvent;

namespace corvamap {

// A small button showing a picture or a short text, with a shortcut, named
// with its action in the tooltip. The keyboard reaches it by Tab, not the mouse, so a click leaves
// the focus where the user was typing; it shows the focus as TBitBtn does.
class TSpeedButton : public QToolButton {
  Q_OBJECT

 public:
  TSpeedButton(const QIcon& picture, const QString& text, const QString& action,
               const QKeySequence& shortcut, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvamap
