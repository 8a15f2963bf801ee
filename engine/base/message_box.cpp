#include "engine/base/message_box.h"

#include <cstdio>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/replaceable_hook.h"
#include "engine/base/visible_text.h"

namespace corvamap {

namespace {

void PrintOnStderr(const TMessageBox& box) {
  std::fputs(box.Text.c_str(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

TReplaceableHook<MessageBoxHook>& Hook() {
  static TReplaceableHook<MessageBoxHook> hook(PrintOnStderr);
  return hook;
}

}  // namespace

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
  return Hook().Set(std::move(hook));
}

void ShowMessageBox(const TMessageBox& box) {
  // Texts quote file names and header values: a NUL or a carriage return
  // in them must show, not end or overwrite the message.
  TMessageBox shown = box;
  shown.Text = VisibleLines(box.Text);
  Hook().Get()(shown);
}

void ShowError(const std::string& message) {
  ShowMessageBox({"Error", message, TBoxIcon::Error});
}

void ShowExceptionReport(const std::string& message, const std::string& detail) {
  ShowMessageBox({kApplicationTitle, ExceptionReportText(message, detail), TBoxIcon::Stop});
}

}  // namespace corvamap
