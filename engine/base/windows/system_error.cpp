/*
 * Translates Windows error codes to errno values through a table searched from the top. Several
 * errors share one errno, so code that must tell them apart has to look at GetLastError itself.
 */
#include "engine/base/windows/system_error.h"

#include <windows.h>

#include <array>
#include <cerrno>

namespace corvamap {

namespace {

struct TErrnoOfError {
  DWORD error;
  int errnoCode;
};

// The size must match the rows: one too large adds a zero row, which would turn error 0 into errno
// 0.
constexpr std::array<TErrnoOfError, 22> kErrnoOfError{{
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_INVALID_DRIVE, ENOENT},
    {ERROR_BAD_NETPATH, ENOENT},
    {ERROR_BAD_NET_NAME, ENOENT},
    {ERROR_INVALID_NAME, ENOENT},
    {ERROR_DIRECTORY, ENOTDIR},
    {ERROR_ACCESS_DENIED, EACCES},
    // A file another program holds (Surfer with the grid open) is busy, as
    // a running program's file is on Linux: "File access denied".
    {ERROR_SHARING_VIOLATION, ETXTBSY},
    {ERROR_LOCK_VIOLATION, ETXTBSY},
    {ERROR_USER_MAPPED_FILE, ETXTBSY},
    {ERROR_WRITE_PROTECT, EROFS},
    {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},
    {ERROR_FILE_TOO_LARGE, EFBIG},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_TOO_MANY_OPEN_FILES, EMFILE},
    {ERROR_NOT_SAME_DEVICE, EXDEV},
    {ERROR_CANT_RESOLVE_FILENAME, ELOOP},
    {ERROR_NO_DATA, EPIPE},
}};

}  // namespace

int ErrnoOfWindowsError(unsigned long error) {
  for (const TErrnoOfError& known : kErrnoOfError) {
    if (known.error == error) return known.errnoCode;
  }
  return error == ERROR_NOT_ENOUGH_MEMORY ? ENOMEM : EIO;
}

// Call this right after the failing call, since another Windows call in between may replace the
// last error.
void SetErrnoFromLastError() {
  errno = ErrnoOfWindowsError(GetLastError());
}

}  // namespace corvamap
