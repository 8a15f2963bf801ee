#pragma once

#include <string>

namespace corvamap {

// The file that a path names once its symbolic links are followed, whether
// that file exists or not: a grid is written there and the links stay. A
// loop is left to opening the path, which reports it.
std::string FollowLinks(std::string path);

}  // namespace corvamap
