#include "engine/base/file_identity.h"

#include <sys/stat.h>

namespace corvamap {

namespace {

TFileIdentity IdentityIn(const struct stat& status) {
  return TFileIdentity{status.st_dev, status.st_ino};
}

std::optional<TFileIdentity> IdentityIf(const std::string& path, bool folderOnly) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  if (folderOnly && !S_ISDIR(status.st_mode)) return std::nullopt;
  return IdentityIn(status);
}

}  // namespace

std::optional<TFileIdentity> IdentityOf(const std::string& path) {
  return IdentityIf(path, false);
}

std::optional<TFileIdentity> IdentityOfOpenFile(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return std::nullopt;
  return IdentityIn(status);
}

std::optional<TFileIdentity> FolderIdentityOf(const std::string& path) {
  return IdentityIf(path, true);
}

}  // namespace corvamap
