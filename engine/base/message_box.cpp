#include "engine/base/message_box.h"

#include <cstdio>
#include <utility>

#include "engine/base/errors.h"

namespace corvamap {

namespace {

void PrintOnStderr(const MessageBox& box) {
  std::fputs(box.Text.c_str(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

MessageBoxHook& CurrentHook() {
  static MessageBoxHook hook = PrintOnStderr;
  return hook;
}

}  // namespace

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
  if (!hook) hook = PrintOnStderr;
  return std::exchange(CurrentHook(), std::move(hook));
}

void ShowMessageBox(const MessageBox& box) {
  CurrentHook()(box);
}

void ShowError(const std::string& message) {
  ShowMessageBox({"Error", message, BoxIcon::Error});
}

void ShowExceptionReport(const std::string& message) {
  ShowMessageBox({kApplicationTitle, ExceptionReportText(message), BoxIcon::Stop});
}

}  // namespace corvamap
