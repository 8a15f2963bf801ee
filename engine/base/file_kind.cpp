/*
 * Sorts a path by its status alone and returns words that fit into a message.
 */
#include "engine/base/file_kind.h"

#include "engine/base/file_status.h"

namespace corvamap {

std::optional<std::string> NotRegularFileKind(const std::string& path) {
  const std::optional<TFileStatus> status = StatusOf(path);
  if (!status) return std::nullopt;
  switch (status->Type) {
    case TFileType::NamedPipe:
      return "a named pipe";
    case TFileType::Device:
      return "a device";
    case TFileType::Socket:
      return "a socket";
    // None also covers TFileType::Other, so none does not prove a regular file.
    default:
      return std::nullopt;
  }
}

}  // namespace corvamap
