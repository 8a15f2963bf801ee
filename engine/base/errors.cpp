/*
 * Turns I/O codes and caught exceptions into the text a user sees: a message found by code, a
 * closing full stop, and a second line naming the file where the error carries one.
 */
#include "engine/base/errors.h"

#include <utility>

#include "engine/base/in_out_codes.h"

namespace corvamap {

EInOutError::EInOutError(int code) : Exception(InOutErrorMessage(code)), ErrorCode(code) {}

EInOutError::EInOutError(int code, TFileFailure failure)
    : Exception(InOutErrorMessage(code)), ErrorCode(code), Failure(std::move(failure)) {}

std::string InOutErrorMessage(int code) {
  for (const auto& [known, message] : kInOutMessages) {
    if (known == code) return message;
  }
  return "I/O error " + std::to_string(code);
}

std::string ExceptionReportText(const std::string& message, const std::string& detail) {
  std::string text = message;
  // Compares byte values: letters and digits sort after "." and gain a stop, while "." and "!" do
  // not; the cast makes UTF-8 bytes count as above it, also where char is signed.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += ".";
  return detail.empty() ? text : text + "\n" + detail;
}

std::string ErrorDetail(const std::exception& error) {
  // The pointer form of the cast gives null for other exception types instead of throwing.
  const auto* inOut = dynamic_cast<const EInOutError*>(&error);
  return inOut != nullptr && inOut->Failure ? FailureLine(*inOut->Failure) : "";
}

}  // namespace corvamap
