#include "engine/writing/atomic_output_file.h"

#include <cerrno>
#include <optional>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/file_copy.h"
#include "engine/base/file_owner.h"
#include "engine/base/follow_links.h"
#include "engine/base/in_out_result.h"
#include "engine/base/interrupt_cleanup.h"
#include "engine/base/new_file_mode.h"
#include "engine/base/open_to_write.h"
#include "engine/base/path_rules.h"
#include "engine/base/temporary_folder.h"

namespace corvamap {

namespace {

// A file only this program reads, before it is copied into the grid.
constexpr unsigned kPrivateMode = 0600;

bool IsPermissionError(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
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
  const std::optional<TFileStatus> existing = StatusOf(target);
  if (!existing) {
    if (errno != ENOENT || !OpenTemporary(target, NewFileMode())) RecordErrno();
    return;
  }
  if (existing->Type != TFileType::Regular) {
    target_ = OpenToWrite(target);
    if (!target_.IsOpen()) RecordErrno();
    return;
  }
  CreateOver(target, *existing);
}

void TAtomicOutputFile::CreateOver(const std::string& path, const TFileStatus& existing) {
  // The grid is replaced only at the end; opening it here, without
  // truncating, fails now as creating it would (read-only file, ...).
  TFileDescriptor old = OpenToWriteInto(path);
  if (!old.IsOpen()) return RecordErrno();
  const bool linked = existing.Links > 1;
  if (!linked) {
    if (OpenTemporary(path, existing.Permissions)) {
      // Keeps the owner where allowed (as root); otherwise the file becomes ours.
      TakeOwnerOf(old.Get(), temporary_.Descriptor());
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
  target_ = OpenStandardOutput();
  if (!target_.IsOpen()) RecordErrno();
}

bool TAtomicOutputFile::OpenTemporary(const std::string& path, unsigned permissions) {
  folder_ = FolderPart(path);
  name_ = FileNamePart(path);
  return temporary_.Open(folder_, permissions);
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
