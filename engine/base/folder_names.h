#pragma once

#include <string>
#include <vector>

namespace corvamap {

// The names of the entries of `folder` ("." and ".." among them where the
// system lists them), in the order the system gives; none when it cannot be
// read.
std::vector<std::string> NamesInFolder(const std::string& folder);

}  // namespace corvamap
