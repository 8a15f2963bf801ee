#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/file_identity.h"

namespace corvamap {

enum class TFileType { Regular, Folder, SymbolicLink, NamedPipe, Device, Socket, Other };

// What the system tells of a file without reading it.
struct TFileStatus {
  TFileType Type = TFileType::Other;
  std::int64_t Size = 0;
  std::uint64_t Links = 1;  // the names the file has (hard links)
  TFileIdentity Identity;
  unsigned Permissions = 0;  // POSIX mode bits 07777; where the system has none, 0444 or 0666
};

// The status of the file `path` names, links followed; none, with errno set
// to the cause, when there is no such file or it cannot be looked at.
std::optional<TFileStatus> StatusOf(const std::string& path);
// As StatusOf, but of a symbolic link itself.
std::optional<TFileStatus> LinkStatusOf(const std::string& path);
// The status of an open file (a TFileDescriptor's); none, with errno set.
std::optional<TFileStatus> StatusOfOpenFile(int file);

}  // namespace corvamap
