#pragma once

namespace corvamap {

// Sets errno to the POSIX code of the thread's last Windows error, so the
// I/O codes and the reasons of failures are the same words on every system.
void SetErrnoFromLastError();

// The POSIX code of a Windows error; EIO for one without a match.
int ErrnoOfWindowsError(unsigned long error);

}  // namespace corvamap
