#pragma once

#include <string>

namespace corvamap {

// ".corvamap-" and six random letters or digits: a short hidden name for a
// file on its way in or out, so that any legal target name works beside it.
// A clash is met by trying again.
std::string HiddenName();

// How many names to try before giving up.
inline constexpr int kHiddenNameTries = 100;

}  // namespace corvamap
