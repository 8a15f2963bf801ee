#pragma once

#include <functional>
#include <string>

namespace corvamap {

enum class TBoxIcon { Error, Information, Stop, Warning };

// One modal message box with a single OK button.
struct TMessageBox {
  std::string Caption;
  std::string Text;
  TBoxIcon Icon;
};

// Every box of the program goes through one replaceable hook: the command
// line prints it on stderr, the window shows a dialog, tests record it.
using MessageBoxHook = std::function<void(const TMessageBox&)>;

// Installs a hook and returns the one it replaces. An empty hook restores
// the default, which writes the text as one line on stderr.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// Shows the box through the hook, its text's control bytes other than line
// feeds written visibly (VisibleLines).
void ShowMessageBox(const TMessageBox& box);

// The engine's error box: caption "Error", error icon; returns when closed.
void ShowError(const std::string& message);

// The standard exception report for a raised error: the message with the
// full-stop rule, then the detail (ErrorDetail) on a line of its own;
// captioned with the application title, stop icon.
void ShowExceptionReport(const std::string& message, const std::string& detail = "");

inline constexpr const char* kApplicationTitle = "Corvamap";

}  // namespace corvamap
