#pragma once

#include <QMessageBox>

#include "engine/base/message_box.h"

namespace corvamap {

QMessageBox::Icon DialogIcon(TBoxIcon icon);

// The window's message box hook: a modal QMessageBox with one OK button,
// centred on the screen; the focus goes back where it was when it closes.
void ShowDialogMessageBox(const TMessageBox& box);

}  // namespace corvamap
