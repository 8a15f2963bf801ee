#pragma once

#include <QChar>
#include <optional>

class QKeyEvent;

namespace corvamap {

// The character a key press types, which the edit judges before inserting:
// Ctrl with a letter types a control character (Ctrl+C is 3, Ctrl+V 22,
// Ctrl+X 24), Backspace types 8, Tab 9, Enter 13, Escape 27; other keys type
// the first character of their text. Delete, keys without text and other
// Ctrl combinations type nothing and reach the edit as plain keys.
std::optional<QChar> TypedChar(const QKeyEvent& event);

}  // namespace corvamap
