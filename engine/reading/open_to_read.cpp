#include "engine/reading/open_to_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/in_out_result.h"

namespace corvamap {

int OpenToRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetInOutResult(InOutCodeFromErrno(errno, FileAccess::OpenToRead));
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    SetInOutResult(InOutCodeFromErrno(EISDIR, FileAccess::OpenToRead));
    return -1;
  }
  return fd;
}

}  // namespace corvamap
