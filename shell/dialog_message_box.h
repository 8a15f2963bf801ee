#pragma once

#include <QMessageBox>

#include "engine/message_box.h"

namespace corvamap {

QMessageBox::Icon DialogIcon(BoxIcon icon);

// The window's message box hook: a modal QMessageBox with one OK button
// over the active window.
void ShowDialogMessageBox(const MessageBox& box);

}  // namespace corvamap
