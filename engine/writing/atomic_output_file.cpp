#include "engine/writing/atomic_output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/file_copy.h"
#include "engine/base/in_out_result.h"
#include "engine/base/interrupt_cleanup.h"
#include "engine/base/new_file_mode.h"
#include "engine/base/path_rules.h"

namespace corvamap {

namespace {

// As many links as the system follows in one path.
constexpr int kMostLinks = 40;
// A file only this program reads, before it is copied into the grid.
constexpr mode_t kPrivateMode = 0600;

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

// Where a grid goes to be finished when its own folder takes no new file.
std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

}  // namespace

void TAtomicOutputFile::RecordErrno() const {
  SetErrnoResult(errno, TFileAccess::Create, path_);
}

void TAtomicOutputFile::RaiseErrno() const {
  throw ErrnoError(errno, TFileAccess::Create, path_);
}

void TAtomicOutputFile::Create(const std::string& path) {
  path_ = path;
  if (path.empty()) {
    errno = ENOENT;
    return RecordErrno();
  }
  const std::string target = FollowLinks(path);
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) {
    if (errno != ENOENT || !OpenTemporary(target, NewFileMode())) RecordErrno();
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
  const bool linked = existing.st_nlink > 1;
  if (!linked) {
    if (OpenTemporary(path, existing.st_mode & 07777)) {
      // Keeps the owner where allowed (as root); otherwise the file becomes ours.
      [[maybe_unused]] const int kept =
          ::fchown(temporary_.Descriptor(), existing.st_uid, existing.st_gid);
      return;
    }
    if (!IsPermissionError(errno)) return RecordErrno();
  }
  // Other links share the grid, or its folder takes no new file: the grid
  // must stay the file it is, so the finished grid is copied into it.
  if (!OpenCopySource(FolderPart(path), linked)) return RecordErrno();
  target_ = std::move(old);
  copyInto_ = true;
}

void TAtomicOutputFile::CreateOnStandardOutput() {
  path_ = "standard output";
  target_ = TFileDescriptor(::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0));
  if (!target_.IsOpen()) RecordErrno();
}

bool TAtomicOutputFile::OpenTemporary(const std::string& path, mode_t mode) {
  folder_ = FolderPart(path);
  name_ = FileNamePart(path);
  return temporary_.Open(folder_, mode);
}

// Beside the target unless its folder has refused one already, else in the
// temporary folder. When both refuse, errno is the target folder's refusal.
bool TAtomicOutputFile::OpenCopySource(const std::string& folder, bool besideFirst) {
  if (besideFirst) {
    if (temporary_.Open(folder, kPrivateMode)) return true;
    if (!IsPermissionError(errno)) return false;
  }
  const int refused = errno;
  if (temporary_.Open(TemporaryFolder(), kPrivateMode)) return true;
  errno = refused;
  return false;
}

void TAtomicOutputFile::PutInPlace() {
  if (!temporary_.IsOpen() || copyInto_) return;
  if (!old_.Keep(folder_, name_)) RaiseErrno();
  if (!temporary_.PutInPlace(name_)) {
    const int error = errno;
    old_.Restore();
    errno = error;
    RaiseErrno();
  }
}

void TAtomicOutputFile::CopyIn() {
  if (copyInto_) return CopyIntoTarget();
  if (target_.IsOpen() && target_.Close() != 0) RaiseErrno();
}

// The old grid changes only now, from the finished one; interrupts wait for
// the end of the copy.
void TAtomicOutputFile::CopyIntoTarget() {
  copyInto_ = false;
  const TInterruptsHeld held;
  const bool copied = CopyOver(temporary_.Descriptor(), target_.Get());
  const int error = errno;
  temporary_.Remove();
  if (!copied) {
    target_.Close();
    errno = error;
    RaiseErrno();
  }
  if (target_.Close() != 0) RaiseErrno();
}

}  // namespace corvamap
