/*
 * Sets the file at a name aside under a hidden name in the same folder, so that Restore can bring
 * it back or Drop can delete it. The open folder marks a job in hand: Drop closes it, and a later
 * Restore does nothing.
 */
#include "engine/base/kept_old_file.h"

#include <windows.h>

#include <cerrno>

#include "engine/base/hidden_name.h"
#include "engine/base/windows/folder_handle.h"
#include "engine/base/windows/system_error.h"

namespace corvamap {

bool TKeptOldFile::Keep(const std::string& folder, const std::string& name) {
  if (!OpenFolder(folder, name)) return false;
  // A hard link comes first, as it leaves the file at its own name too. ENOENT means there is no
  // old file: that succeeds with no kept name. After other failures the file is moved instead.
  if (SetAside(true) || errno == ENOENT) return true;
  return SetAside(false);
}

bool TKeptOldFile::MoveAside(const std::string& folder, const std::string& name) {
  return OpenFolder(folder, name) && SetAside(false);
}

bool TKeptOldFile::OpenFolder(const std::string& folder, const std::string& name) {
  folder_ = corvamap::OpenFolder(folder);
  folderPath_ = folder;
  name_ = name;
  return folder_.IsOpen();
}

bool TKeptOldFile::SetAside(bool byLink) {
  const std::wstring path = PathInFolder(folderPath_, name_);
  for (int i = 0; i < kHiddenNameTries; ++i) {
    const std::string hidden = HiddenName();
    const std::wstring hiddenPath = PathInFolder(folderPath_, hidden);
    const BOOL done = byLink ? CreateHardLinkW(hiddenPath.c_str(), path.c_str(), nullptr)
                             : MoveFileExW(path.c_str(), hiddenPath.c_str(), 0);
    if (done != 0) {
      keptName_ = hidden;
      return true;
    }
    const DWORD error = GetLastError();
    // Only a hidden name already in use is worth another try.
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
      SetErrnoFromLastError();
      return false;
    }
  }
  errno = EEXIST;
  return false;
}

void TKeptOldFile::Restore() {
  if (!folder_.IsOpen()) return;
  const std::wstring path = PathInFolder(folderPath_, name_);
  // No kept name means nothing stood here before, so undoing removes the new file.
  if (keptName_.empty()) {
    DeleteFileW(path.c_str());
    return;
  }
  MoveFileExW(PathInFolder(folderPath_, keptName_).c_str(), path.c_str(),
              MOVEFILE_REPLACE_EXISTING);
  Drop();  // a link to the file still at its name
}

void TKeptOldFile::Drop() {
  if (!keptName_.empty()) DeleteFileW(PathInFolder(folderPath_, keptName_).c_str());
  keptName_.clear();
  folder_.Close();
}

}  // namespace corvamap
