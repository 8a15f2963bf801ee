#include "engine/base/temporary_file.h"

#include <windows.h>

#include <cerrno>

#include "engine/base/hidden_name.h"
#include "engine/base/interrupt_cleanup.h"
#include "engine/base/windows/folder_handle.h"
#include "engine/base/windows/interrupt_arming.h"
#include "engine/base/windows/native_file.h"
#include "engine/base/windows/system_error.h"

namespace corvamap {

// Windows has no unnamed files: every temporary file has a hidden name from
// the start, which the console's interrupt cleanup removes. Its permissions
// are those of any new file: Windows' read-only attribute is never asked
// for, as a read-only grid is refused before one is made.
bool TTemporaryFile::Open(const std::string& folder, unsigned /*permissions*/, TNaming /*naming*/) {
  Remove();
  folder_ = OpenFolder(folder);
  folderPath_ = folder;
  if (!folder_.IsOpen()) return false;
  for (int i = 0; i < kHiddenNameTries; ++i) {
    const std::string name = HiddenName();
    const std::wstring path = PathInFolder(folderPath_, name);
    const TInterruptsHeld held;
    // Shared for deleting, so the interrupt cleanup can remove it while it
    // is being written.
    file_ = TFileDescriptor(FileOf(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                               FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                               CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)));
    if (file_.IsOpen()) {
      name_ = name;
      armedSlot_ = ArmInterruptCleanup(path);
      return true;
    }
    if (GetLastError() != ERROR_FILE_EXISTS) {
      SetErrnoFromLastError();
      return Fail();
    }
  }
  errno = EEXIST;
  return Fail();
}

bool TTemporaryFile::PutInPlace(const std::string& name) {
  if (file_.Close() != 0) return Fail();
  const std::wstring from = PathInFolder(folderPath_, name_);
  const std::wstring to = PathInFolder(folderPath_, name);
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ==
      0) {
    SetErrnoFromLastError();
    return Fail();
  }
  Disarm();
  name_.clear();
  folder_.Close();
  return true;
}

void TTemporaryFile::Disarm() {
  DisarmInterruptCleanup(armedSlot_);
  armedSlot_ = -1;
}

void TTemporaryFile::Remove() {
  file_.Close();
  if (!name_.empty()) {
    DeleteFileW(PathInFolder(folderPath_, name_).c_str());
    Disarm();
    name_.clear();
  }
  folder_.Close();
}

}  // namespace corvamap
