/*
 * Translates an errno value into a cause, and a cause into a line of fixed English wording. Two
 * tables drive this: the first is read when a failure is recorded, the second only when its line
 * is written. The hint that may end the line is state shared by the whole process.
 */
#include "engine/base/file_failure.h"

#include <array>
#include <cerrno>
#include <utility>

#include "engine/base/quota_errno.h"

namespace corvamap {

namespace {

struct TCauseOfErrno {
  int error;
  TFailureCause cause;
};

// Keep the array size equal to the number of rows: a spare row would be zero-filled and turn errno
// 0 into NoSuchFile.
constexpr std::array<TCauseOfErrno, 16> kCausesOfErrno{{
    {ENOENT, TFailureCause::NoSuchFile},
    {EISDIR, TFailureCause::IsAFolder},
    {ENOTDIR, TFailureCause::NotAFolder},
    {EROFS, TFailureCause::ReadOnlyFileSystem},
    {EACCES, TFailureCause::PermissionDenied},
    {EPERM, TFailureCause::PermissionDenied},
    {ENOSPC, TFailureCause::NoSpace},
    {kQuotaExceededErrno, TFailureCause::QuotaExceeded},
    {EFBIG, TFailureCause::FileTooLarge},
    {ENAMETOOLONG, TFailureCause::NameTooLong},
    {EMFILE, TFailureCause::TooManyOpenFiles},
    {ENFILE, TFailureCause::TooManyOpenFiles},
    {ETXTBSY, TFailureCause::FileBusy},
    {EBUSY, TFailureCause::FileBusy},
    {ELOOP, TFailureCause::LinkLoop},
    {EIO, TFailureCause::InputOutput},
}};

struct TCauseWords {
  TFailureCause cause;
  const char* words;
  // True where another folder or disk may succeed, as with a full disk; a name that is too long
  // would stay too long.
  bool writeElsewhereHelps;  // when writing
};

// Has a row for each cause but Other, which FailureLine reports by number. EndsEarly and
// NotANumber have no errno above, so code that finds them must set them itself.
constexpr std::array<TCauseWords, 15> kCauseWords{{
    {TFailureCause::NoSuchFile, "No such file or directory", false},
    {TFailureCause::IsAFolder, "Is a directory", false},
    {TFailureCause::NotAFolder, "Not a directory", false},
    {TFailureCause::ReadOnlyFileSystem, "Read-only file system", true},
    {TFailureCause::PermissionDenied, "Permission denied", true},
    {TFailureCause::NoSpace, "No space left on device", true},
    {TFailureCause::QuotaExceeded, "Disk quota exceeded", true},
    {TFailureCause::FileTooLarge, "File too large", true},
    {TFailureCause::NameTooLong, "File name too long", false},
    {TFailureCause::TooManyOpenFiles, "Too many open files", false},
    {TFailureCause::FileBusy, "File busy", false},
    {TFailureCause::LinkLoop, "Too many levels of symbolic links", false},
    {TFailureCause::InputOutput, "Input/output error", false},
    {TFailureCause::EndsEarly, "The file ends before the image's last cell", false},
    {TFailureCause::NotANumber, "A cell value is not a number", false},
}};

// A function's static is built on first use, so the hint is ready even for a call made during
// static initialisation.
std::string& WriteElsewhereHint() {
  static std::string hint = "write the grid elsewhere";
  return hint;
}

}  // namespace

TFileFailure FailureOfErrno(std::string path, int error, bool writing) {
  TFailureCause cause = TFailureCause::Other;
  for (const auto& [known, itsCause] : kCausesOfErrno) {
    if (known == error) cause = itsCause;
  }
  // The number is kept even when a cause was found; FailureLine shows it only for a cause without
  // words.
  return {std::move(path), cause, writing, error};
}

std::string FailureLine(const TFileFailure& failure) {
  for (const auto& [cause, words, elsewhere] : kCauseWords) {
    if (cause != failure.Cause) continue;
    std::string line = failure.Path + ": " + words;
    // For example, ENOSPC while writing a.grd gives "a.grd: No space left on device; write the
    // grid elsewhere"; the same error while reading ends after "device".
    if (elsewhere && failure.Writing) line += "; " + WriteElsewhereHint();
    return line;
  }
  return failure.Path + ": system error " + std::to_string(failure.SystemError);
}

// Replaces the hint for all later lines, without a lock, so call it before other threads can write
// failure lines.
void SetWriteElsewhereHint(std::string hint) {
  WriteElsewhereHint() = std::move(hint);
}

}  // namespace corvamap
