/*
 * Opens a folder as a handle and builds the wide paths of names in it. The open also succeeds on a
 * plain file, so the attributes are read back through the handle and anything but a folder is
 * closed again.
 */
#include "engine/base/windows/folder_handle.h"

#include <windows.h>

#include <cerrno>

#include "engine/base/path_rules.h"
#include "engine/base/windows/native_file.h"
#include "engine/base/windows/system_error.h"
#include "engine/base/windows/utf16.h"
#include "engine/base/windows/wide_path.h"

namespace corvamap {

TFileDescriptor OpenFolder(const std::string& folder) {
  // CreateFileW opens a folder only with FILE_FLAG_BACKUP_SEMANTICS.
  TFileDescriptor held(
      FileOf(CreateFileW(WidePath(folder).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
  if (!held.IsOpen()) {
    SetErrnoFromLastError();
    return held;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandle(HandleOf(held.Get()), &info) == 0 ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    held.Close();
    // Set after Close, so that closing cannot change it.
    errno = ENOTDIR;
  }
  return held;
}

std::wstring PathInFolder(const std::string& folder, const std::string& name) {
  return WidePath(JoinPath(folder, name));
}

}  // namespace corvamap
