/*
 * Works out the typed character from the key code and modifiers first, and uses the event's text
 * only for keys that ControlChar does not map.
 */
#include "controls/typed_char.h"

#include <QKeyEvent>

namespace corvamap {

namespace {

constexpr char16_t kBackspace = 0x08;
constexpr char16_t kTab = 0x09;
constexpr char16_t kLineFeed = 0x0A;
constexpr char16_t kCarriageReturn = 0x0D;
constexpr char16_t kEscape = 0x1B;
constexpr char16_t kRubout = 0x7F;

std::optional<QChar> ControlChar(int key, bool control) {
  if (control && key >= Qt::Key_A && key <= Qt::Key_Z) return QChar(key - Qt::Key_A + 1);
  switch (key) {
    case Qt::Key_Backspace:
      // Ctrl+Backspace therefore differs from Backspace, and TRealEdit's CharKind refuses it.
      return QChar(control ? kRubout : kBackspace);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return QChar(kTab);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QChar(control ? kLineFeed : kCarriageReturn);
    case Qt::Key_Escape:
      return QChar(kEscape);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<QChar> TypedChar(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Delete) return std::nullopt;
  // Other modifiers, such as the keypad's, are masked out so that the exact comparisons below hold
  // for keypad keys too.
  const Qt::KeyboardModifiers modifiers =
      event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const bool control = modifiers.testFlag(Qt::ControlModifier);
  if (const auto typed = ControlChar(event.key(), control)) return typed;
  // Ctrl+Alt is not stopped here, so a digit key pressed with both still types the character in
  // its text.
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    return std::nullopt;
  }
  if (event.text().isEmpty()) return std::nullopt;
  return event.text().front();
}

}  // namespace corvamap
