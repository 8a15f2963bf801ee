/*
 * Turns what stat, lstat and fstat report into a TFileStatus, or an empty result when the call
 * fails. The three queries share one conversion and differ in how they reach the file.
 */
#include "engine/base/file_status.h"

#include <sys/stat.h>

namespace corvamap {

namespace {

TFileType TypeOf(mode_t mode) {
  if (S_ISREG(mode)) return TFileType::Regular;
  if (S_ISDIR(mode)) return TFileType::Folder;
  if (S_ISLNK(mode)) return TFileType::SymbolicLink;
  if (S_ISFIFO(mode)) return TFileType::NamedPipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return TFileType::Device;
  if (S_ISSOCK(mode)) return TFileType::Socket;
  return TFileType::Other;
}

TFileStatus StatusIn(const struct stat& info) {
  // The mask drops the file type bits: a mode of 0100644 becomes 0644.
  return TFileStatus{TypeOf(info.st_mode), info.st_size, info.st_nlink,
                     TFileIdentity{info.st_dev, info.st_ino}, info.st_mode & 07777U};
}

}  // namespace

std::optional<TFileStatus> StatusOf(const std::string& path) {
  struct stat info {};
  // Follows links, so the type is that of the target.
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return StatusIn(info);
}

std::optional<TFileStatus> LinkStatusOf(const std::string& path) {
  struct stat info {};
  // Describes a link itself, the case in which TypeOf can answer SymbolicLink.
  if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
  return StatusIn(info);
}

std::optional<TFileStatus> StatusOfOpenFile(int file) {
  struct stat info {};
  if (::fstat(file, &info) != 0) return std::nullopt;
  return StatusIn(info);
}

}  // namespace corvamap
