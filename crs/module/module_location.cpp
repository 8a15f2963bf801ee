#include "crs/module/module_location.h"

#include <unistd.h>

#include <array>

#include "engine/base/path_rules.h"

namespace corvamap {

namespace {

// /proc/self/exe: the program itself, whichever link started it.
std::string ProgramPath() {
  std::array<char, 4096> path{};
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) == path.size()) return {};
  return {path.data(), static_cast<std::size_t>(length)};
}

}  // namespace

std::vector<std::string> CrsModulePlaces() {
  const std::string program = ProgramPath();
  // Only an absolute path: a relative one would name the current folder.
  if (!program.starts_with('/')) return {};
  const std::string folder = FolderPart(program) + "/";
  return {folder + CORVAMAP_CRS_MODULE_NAME,
          folder + CORVAMAP_CRS_MODULE_FROM_BIN "/" CORVAMAP_CRS_MODULE_NAME};
}

}  // namespace corvamap
