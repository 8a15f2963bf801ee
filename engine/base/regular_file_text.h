#pragma once

#include <optional>
#include <string>

namespace corvamap {

// What the regular file at `path` holds, links followed; none when there is
// none or it cannot be read. Meant for small files, read whole.
std::optional<std::string> RegularFileText(const std::string& path);

}  // namespace corvamap
