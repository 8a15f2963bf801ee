#pragma once

#include <optional>
#include <string>

namespace corvamap {

// What `path` names when it is no regular file that can be read again and
// again ("a named pipe", "a device", "a socket"), found without opening
// it: opening a pipe waits for its writer and takes its bytes. None for a
// regular file, a folder or a path that names nothing; opening those
// reports them.
std::optional<std::string> NotRegularFileKind(const std::string& path);

}  // namespace corvamap
