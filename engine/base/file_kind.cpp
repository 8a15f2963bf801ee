#include "engine/base/file_kind.h"

#include <sys/stat.h>

namespace corvamap {

std::optional<std::string> NotRegularFileKind(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  if (S_ISFIFO(info.st_mode)) return "a named pipe";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
  if (S_ISSOCK(info.st_mode)) return "a socket";
  return std::nullopt;
}

}  // namespace corvamap
