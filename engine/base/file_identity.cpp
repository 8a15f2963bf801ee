/*
 * Reduces a file's status to the device and inode pair that tells whether two names reach the same
 * file. A status that could not be had passes through as none.
 */
#include "engine/base/file_identity.h"

#include "engine/base/file_status.h"

namespace corvamap {

namespace {

std::optional<TFileIdentity> IdentityIn(const std::optional<TFileStatus>& status) {
  if (!status) return std::nullopt;
  return status->Identity;
}

}  // namespace

std::optional<TFileIdentity> IdentityOf(const std::string& path) {
  return IdentityIn(StatusOf(path));
}

std::optional<TFileIdentity> IdentityOfOpenFile(int descriptor) {
  return IdentityIn(StatusOfOpenFile(descriptor));
}

std::optional<TFileIdentity> FolderIdentityOf(const std::string& path) {
  const std::optional<TFileStatus> status = StatusOf(path);
  // Links are already followed here, so a link to a folder counts as one.
  if (!status || status->Type != TFileType::Folder) return std::nullopt;
  return status->Identity;
}

}  // namespace corvamap
