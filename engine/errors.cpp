/*
 * Turns I/O error codes into the exception's message and finishes messages for a report. A code
 * outside the table gets its number: 7 gives "I/O error 7".
 */
#include "engine/errors.h"

#include <array>
#include <utility>

namespace corvamap {

namespace {

constexpr std::array<std::pair<int, const char*>, 7> kInOutMessages{{
    {2, "File not found"},
    {3, "Invalid filename"},
    {4, "Too many open files"},
    {5, "File access denied"},
    {100, "Read beyond end of file"},
    {101, "Disk full"},
    {106, "Invalid numeric input"},
}};

}  // namespace

EInOutError::EInOutError(int code) : Exception(InOutErrorMessage(code)), ErrorCode(code) {}

std::string InOutErrorMessage(int code) {
  for (const auto& [known, message] : kInOutMessages) {
    if (known == code) return message;
  }
  return "I/O error " + std::to_string(code);
}

std::string ExceptionReportText(const std::string& message) {
  // "Disk full" gains a period; a text ending in "." or ")" does not. Unsigned, so UTF-8 bytes
  // above 127 count as letters.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

}  // namespace corvamap
