/*
 * Opens existing files and standard output for writing, and tells from a path's attributes whether
 * writing may work. Nothing here creates or cuts a file. Failures leave errno set and give a
 * descriptor that is not open, or false.
 */
#include "engine/base/open_to_write.h"

#include <windows.h>

#include "engine/base/windows/native_file.h"
#include "engine/base/windows/system_error.h"
#include "engine/base/windows/wide_path.h"

namespace corvamap {

namespace {

// Other handles may read, write or delete the file meanwhile; sharing less would make the open
// fail when one already has such access.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

TFileDescriptor OpenExistingToWrite(const std::string& path) {
  const HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) SetErrnoFromLastError();
  return TFileDescriptor(FileOf(file));
}

}  // namespace

// Devices (NUL, CON) and pipes have nothing to cut.
TFileDescriptor OpenToWrite(const std::string& path) {
  return OpenExistingToWrite(path);
}

TFileDescriptor OpenToWriteInto(const std::string& path) {
  return OpenExistingToWrite(path);
}

TFileDescriptor OpenStandardOutput() {
  HANDLE copy = INVALID_HANDLE_VALUE;
  const HANDLE process = GetCurrentProcess();
  // The descriptor gets a handle of its own, so closing it leaves the process's standard output
  // open.
  if (DuplicateHandle(process, GetStdHandle(STD_OUTPUT_HANDLE), process, &copy, 0, FALSE,
                      DUPLICATE_SAME_ACCESS) == 0) {
    SetErrnoFromLastError();
    return {};
  }
  return TFileDescriptor(FileOf(copy));
}

// Looked at, not opened: opening a pipe would take its place as a client.
bool MayWrite(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    SetErrnoFromLastError();
    return false;
  }
  // Looked at before the read-only bit, so a read-only folder gives EISDIR, not EACCES.
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    errno = EISDIR;
    return false;
  }
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    errno = EACCES;
    return false;
  }
  return true;
}

}  // namespace corvamap
