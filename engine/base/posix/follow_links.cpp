#include "engine/base/follow_links.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "engine/base/path_rules.h"

namespace corvamap {

namespace {

// As many links as the system follows in one path.
constexpr int kMostLinks = 40;

}  // namespace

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

}  // namespace corvamap
