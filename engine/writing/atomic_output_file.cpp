#include "engine/writing/atomic_output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

#include "engine/base/in_out_result.h"
#include "engine/base/path_rules.h"

namespace corvamap {

namespace {

// As many links as the system follows in one path.
constexpr int kMostLinks = 40;

void RecordErrno() {
  SetInOutResult(InOutCodeFromErrno(errno, FileAccess::Create));
}

mode_t DefaultFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The file that a path names once its symbolic links are followed, whether
// that file exists or not: the grid is written there and the links stay.
std::string FollowLinks(std::string path) {
  for (int i = 0; i < kMostLinks; ++i) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::vector<char> text(PATH_MAX);
    const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
    if (length < 0 || static_cast<std::size_t>(length) == text.size()) return path;
    std::string link(text.data(), static_cast<std::size_t>(length));
    if (!link.starts_with('/')) link.insert(0, FolderPart(path) + "/");
    path = std::move(link);
  }
  return path;  // a loop: opening it reports one
}

bool IsPermissionError(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

void TAtomicOutputFile::Create(const std::string& path) {
  if (path.empty()) {
    errno = ENOENT;
    return RecordErrno();
  }
  const std::string target = FollowLinks(path);
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) {
    if (errno != ENOENT || !OpenTemporary(target, DefaultFileMode())) RecordErrno();
    return;
  }
  if (!S_ISREG(info.st_mode)) {
    target_ = TFileDescriptor(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (!target_.IsOpen()) RecordErrno();
    return;
  }
  CreateOver(target, info);
}

void TAtomicOutputFile::CreateOver(const std::string& path, const struct stat& existing) {
  // The grid is replaced only at the end; opening it here, without
  // truncating, fails now as creating it would (read-only file, ...).
  TFileDescriptor old(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
  if (!old.IsOpen()) return RecordErrno();
  if (existing.st_nlink == 1) {
    if (OpenTemporary(path, existing.st_mode & 07777)) {
      // Keeps the owner where allowed (as root); otherwise the file becomes ours.
      [[maybe_unused]] const int kept =
          ::fchown(temporary_.Descriptor(), existing.st_uid, existing.st_gid);
      return;
    }
    if (!IsPermissionError(errno)) return RecordErrno();
  }
  // Overwritten in place, as a program that simply opens the file would:
  // this cannot be atomic. A run that fails before its first write leaves
  // the old grid as it was; one that fails or is killed later leaves it
  // partly overwritten, as there is nowhere else to write.
  target_ = std::move(old);
  overwriting_ = true;
}

void TAtomicOutputFile::CreateOnStandardOutput() {
  target_ = TFileDescriptor(::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0));
  if (!target_.IsOpen()) RecordErrno();
}

bool TAtomicOutputFile::OpenTemporary(const std::string& path, mode_t mode) {
  name_ = FileNamePart(path);
  return temporary_.Open(FolderPart(path), mode);
}

void TAtomicOutputFile::Commit() {
  if (temporary_.IsOpen()) {
    if (!temporary_.PutInPlace(name_)) RecordErrno();
    return;
  }
  if (!target_.IsOpen()) {
    SetInOutResult(kFileNotOpen);
    return;
  }
  if (overwriting_ && !CutOldTail()) {
    RecordErrno();
    target_.Close();
    return;
  }
  if (target_.Close() != 0) RecordErrno();
}

// An overwritten grid ends where the new one does.
bool TAtomicOutputFile::CutOldTail() {
  const off_t end = ::lseek(target_.Get(), 0, SEEK_CUR);
  return end >= 0 && ::ftruncate(target_.Get(), end) == 0;
}

}  // namespace corvamap
