#include "engine/writing/atomic_output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "engine/in_out_result.h"
#include "engine/path_rules.h"

namespace corvamap {

namespace {

void RecordErrno(FileAccess access) {
  SetInOutResult(InOutCodeFromErrno(errno, access));
}

mode_t DefaultFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A symbolic link is replaced through its target, so the link stays.
std::string ResolvedTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

}  // namespace

TAtomicOutputFile::~TAtomicOutputFile() {
  Discard();
}

void TAtomicOutputFile::Create(const std::string& path) {
  if (path.empty()) {
    errno = ENOENT;
    RecordErrno(FileAccess::Create);
    return;
  }
  target_ = ResolvedTarget(path);
  struct stat info {};
  if (::stat(target_.c_str(), &info) != 0) {
    if (errno != ENOENT) return RecordErrno(FileAccess::Create);
    OpenTemporary(target_, DefaultFileMode());
    return;
  }
  if (!S_ISREG(info.st_mode)) {
    fd_ = TFileDescriptor(::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (!fd_.IsOpen()) RecordErrno(FileAccess::Create);
    return;
  }
  // The target is replaced only at the end; opening it here, without
  // truncating, fails now as creating it would (read-only file, ...).
  if (!TFileDescriptor(::open(target_.c_str(), O_WRONLY | O_CLOEXEC)).IsOpen()) {
    return RecordErrno(FileAccess::Create);
  }
  if (OpenTemporary(target_, info.st_mode & 07777)) {
    // Keeps the owner where allowed (as root); otherwise the file becomes ours.
    [[maybe_unused]] const int kept = ::fchown(fd_.Get(), info.st_uid, info.st_gid);
  }
}

bool TAtomicOutputFile::OpenTemporary(const std::string& target, mode_t mode) {
  std::string pattern = FolderPart(target) + "/." + FileNamePart(target) + ".XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  fd_ = TFileDescriptor(::mkostemp(buffer.data(), O_CLOEXEC));
  if (!fd_.IsOpen()) {
    RecordErrno(FileAccess::Create);
    return false;
  }
  temporary_ = buffer.data();
  if (::fchmod(fd_.Get(), mode) != 0) {
    RecordErrno(FileAccess::Create);
    Discard();
    return false;
  }
  return true;
}

void TAtomicOutputFile::Commit() {
  if (!fd_.IsOpen()) {
    SetInOutResult(kFileNotOpen);
    return;
  }
  if (fd_.Close() != 0) {
    RecordErrno(FileAccess::ReadWrite);
    Discard();
    return;
  }
  if (temporary_.empty()) return;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    RecordErrno(FileAccess::Create);
    Discard();
    return;
  }
  temporary_.clear();
}

void TAtomicOutputFile::Discard() {
  fd_.Close();
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace corvamap
