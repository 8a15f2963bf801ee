#include "engine/base/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/hidden_name.h"
#include "engine/base/interrupt_cleanup.h"
#include "engine/base/posix/interrupt_arming.h"

namespace corvamap {

namespace {

// The name through which an unnamed file can be linked into its folder.
std::string ProcName(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

bool TTemporaryFile::Open(const std::string& folder, unsigned permissions, TNaming naming) {
  Remove();
  folder_ = TFileDescriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  folderPath_ = folder;
  if (!folder_.IsOpen()) return false;
  if (naming == TNaming::UnnamedWherePossible && OpenUnnamed(permissions)) return true;
  return OpenNamed(permissions);
}

bool TTemporaryFile::OpenUnnamed(unsigned permissions) {
  file_ = TFileDescriptor(::openat(folder_.Get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
  // Without /proc it could never be linked in: better named from the start.
  if (file_.IsOpen() && ::access(ProcName(file_.Get()).c_str(), F_OK) == 0 &&
      ::fchmod(file_.Get(), permissions) == 0) {
    return true;
  }
  file_.Close();
  return false;
}

bool TTemporaryFile::OpenNamed(unsigned permissions) {
  for (int i = 0; i < kHiddenNameTries; ++i) {
    const std::string name = HiddenName();
    const TInterruptsHeld held;
    file_ = TFileDescriptor(
        ::openat(folder_.Get(), name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600));
    if (file_.IsOpen()) {
      name_ = name;
      armedSlot_ = ArmInterruptCleanup(folder_.Get(), name_.c_str());
      return ::fchmod(file_.Get(), permissions) == 0 || Fail();
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Links an unnamed file into its folder under a short name, just before it
// replaces the target: the name is armed for removal until then.
bool TTemporaryFile::GiveName() {
  const std::string source = ProcName(file_.Get());
  for (int i = 0; i < kHiddenNameTries; ++i) {
    const std::string name = HiddenName();
    const TInterruptsHeld held;
    if (::linkat(AT_FDCWD, source.c_str(), folder_.Get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      name_ = name;
      armedSlot_ = ArmInterruptCleanup(folder_.Get(), name_.c_str());
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool TTemporaryFile::PutInPlace(const std::string& name) {
  if (name_.empty() && !GiveName()) return Fail();
  if (file_.Close() != 0) return Fail();
  if (::renameat(folder_.Get(), name_.c_str(), folder_.Get(), name.c_str()) != 0) return Fail();
  // A signal from here on finds the old name gone.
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
    // Removed before disarming: a signal in between finds nothing to remove.
    ::unlinkat(folder_.Get(), name_.c_str(), 0);
    Disarm();
    name_.clear();
  }
  folder_.Close();
}

}  // namespace corvamap
