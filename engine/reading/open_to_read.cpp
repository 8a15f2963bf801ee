#include "engine/reading/open_to_read.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "engine/base/in_out_result.h"

namespace corvamap {

TFileDescriptor OpenToRead(const std::string& path) {
  TFileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.IsOpen()) {
    SetErrnoResult(errno, TFileAccess::OpenToRead, path);
    return fd;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) == 0 && S_ISDIR(info.st_mode)) {
    SetErrnoResult(EISDIR, TFileAccess::OpenToRead, path);
    return {};
  }
  return fd;
}

}  // namespace corvamap
