#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/file_failure.h"

namespace corvamap {

// A raised error stops the current operation and reaches the caller, which
// shows it as the standard exception report. The message is the user's text.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file operation failed; ErrorCode is the engine's I/O code. The message
// is the code's; Failure, where known, names the file and the cause.
class EInOutError : public Exception {
 public:
  explicit EInOutError(int code);
  EInOutError(int code, TFileFailure failure);
  int ErrorCode;
  std::optional<TFileFailure> Failure;
};

class EOverflow : public Exception {
 public:
  EOverflow() : Exception("Floating point overflow") {}
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

class ERangeError : public Exception {
 public:
  ERangeError() : Exception("Range check error") {}
};

class EOutOfMemory : public Exception {
 public:
  EOutOfMemory() : Exception("Out of memory") {}
};

// A batch run stops after a header whose data type or file type was not
// understood: no one is there to read the box and judge the guess.
class ETypeNotUnderstood : public Exception {
 public:
  ETypeNotUnderstood()
      : Exception("Nothing converted: the data type or file type is not understood.") {}
};

// Message of an I/O error code, e.g. 2 "File not found", 104 "I/O error 104".
std::string InOutErrorMessage(int code);

// The text of the standard exception report: the message, with a full stop
// appended when its last character sorts after "."; then the detail, when
// there is one, on a line of its own.
std::string ExceptionReportText(const std::string& message, const std::string& detail = "");

// The line that follows an error's report: the file it is about and why
// (FailureLine); "" for an error that names no file.
std::string ErrorDetail(const std::exception& error);

}  // namespace corvamap
