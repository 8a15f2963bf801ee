#include "engine/base/errors.h"

#include "engine/base/in_out_codes.h"

namespace corvamap {

EInOutError::EInOutError(int code) : Exception(InOutErrorMessage(code)), ErrorCode(code) {}

std::string InOutErrorMessage(int code) {
  for (const auto& [known, message] : kInOutMessages) {
    if (known == code) return message;
  }
  return "I/O error " + std::to_string(code);
}

std::string ExceptionReportText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

}  // namespace corvamap
