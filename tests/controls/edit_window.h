#pragma once

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace corvamap {

// A window holding the control under test and a second edit that takes the
// focus away from it. The second edit starts with the focus.
template <class Edit>
struct EditWindow {
  EditWindow() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    other->setFocus();
    window.show();
    window.activateWindow();
  }

  // Gives the control the focus, then sets its text and selection; a caret
  // before the anchor selects backwards.
  void EnterWith(const QString& text, int anchor, int caret) {
    edit->setFocus(Qt::TabFocusReason);
    edit->setText(text);
    edit->setSelection(anchor, caret - anchor);
  }

  void Leave() { other->setFocus(Qt::TabFocusReason); }

  QWidget window;
  Edit* edit = new Edit(&window);
  QLineEdit* other = new QLineEdit(&window);
};

}  // namespace corvamap
