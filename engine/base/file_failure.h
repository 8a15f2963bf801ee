#pragma once

#include <cstdint>
#include <string>

namespace corvamap {

// Why a call on a file failed, in words of our own: the system's own text
// follows the message locale and differs between systems.
enum class TFailureCause : std::uint8_t {
  NoSuchFile,
  IsAFolder,
  NotAFolder,
  ReadOnlyFileSystem,
  PermissionDenied,
  NoSpace,
  FileTooLarge,
  QuotaExceeded,
  NameTooLong,
  TooManyOpenFiles,
  FileBusy,
  LinkLoop,
  InputOutput,
  EndsEarly,   // an image shorter than its header says
  NotANumber,  // a word of an ASCII image
  Other,
};

// The file a failed call was about, as the user named it, and why.
struct TFileFailure {
  std::string Path;
  TFailureCause Cause = TFailureCause::Other;
  bool Writing = false;
  int SystemError = 0;  // the errno value, shown only for a cause without words
};

TFileFailure FailureOfErrno(std::string path, int error, bool writing);

// "PATH: Reason", and what to do where one thing obviously helps.
std::string FailureLine(const TFileFailure& failure);

// What to do when a grid cannot be written where it was asked for: each
// program names its own way ("write the grid elsewhere with -o FOLDER").
void SetWriteElsewhereHint(std::string hint);

}  // namespace corvamap
