/*
 * Holds on to the file at a name under a second, hidden name in the same folder while something
 * new takes its place. A hard link leaves the old name filled; a rename empties it. Keep or
 * MoveAside comes first and opens the folder the later calls work through. Restore puts the old
 * file back, while Drop gives up the hidden name and closes the folder, after which Restore does
 * nothing.
 */
#include "engine/base/kept_old_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/hidden_name.h"

namespace corvamap {

namespace {

// Whether a link in a sticky folder (as /tmp) could be removed by this
// process, which it must be at the end; one that could not is never made.
bool MayRemoveLinkOf(int folder, const std::string& name) {
  struct stat folderInfo {};
  struct stat fileInfo {};
  if (::fstat(folder, &folderInfo) != 0 || (folderInfo.st_mode & S_ISVTX) == 0) return true;
  // A file that cannot be looked at counts as removable: the link attempt that follows then sets
  // the errno Keep goes by.
  if (::fstatat(folder, name.c_str(), &fileInfo, AT_SYMLINK_NOFOLLOW) != 0) return true;
  const uid_t user = ::geteuid();
  return user == 0 || user == folderInfo.st_uid || user == fileInfo.st_uid;
}

}  // namespace

bool TKeptOldFile::Keep(const std::string& folder, const std::string& name) {
  if (!OpenFolder(folder, name)) return false;
  if (MayRemoveLinkOf(folder_.Get(), name_)) {
    // ENOENT is a success, as there is no old file to keep. Other failures, such as a filesystem
    // without hard links, go on to the rename.
    if (SetAside(true) || errno == ENOENT) return true;
  }
  return SetAside(false);
}

bool TKeptOldFile::MoveAside(const std::string& folder, const std::string& name) {
  return OpenFolder(folder, name) && SetAside(false);
}

bool TKeptOldFile::OpenFolder(const std::string& folder, const std::string& name) {
  folder_ = TFileDescriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  folderPath_ = folder;
  name_ = name;
  return folder_.IsOpen();
}

bool TKeptOldFile::SetAside(bool byLink) {
  const int folder = folder_.Get();
  for (int i = 0; i < kHiddenNameTries; ++i) {
    const std::string hidden = HiddenName();
    // Either call fails with EEXIST rather than replace a file at the hidden name, so a clash
    // costs only another try.
    const int result =
        byLink ? ::linkat(folder, name_.c_str(), folder, hidden.c_str(), 0)
               : ::renameat2(folder, name_.c_str(), folder, hidden.c_str(), RENAME_NOREPLACE);
    if (result == 0) {
      keptName_ = hidden;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void TKeptOldFile::Restore() {
  if (!folder_.IsOpen()) return;
  // No old file was kept, so going back means removing what is at the name now.
  if (keptName_.empty()) {
    ::unlinkat(folder_.Get(), name_.c_str(), 0);
    return;
  }
  ::renameat(folder_.Get(), keptName_.c_str(), folder_.Get(), name_.c_str());
  Drop();  // a link to the file still at its name
}

void TKeptOldFile::Drop() {
  if (!keptName_.empty()) ::unlinkat(folder_.Get(), keptName_.c_str(), 0);
  keptName_.clear();
  folder_.Close();
}

}  // namespace corvamap
