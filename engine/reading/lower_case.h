#pragma once

#include <string>
#include <string_view>

namespace corvamap {

// ASCII letters in lower case, for comparing header words without case.
// Other bytes stay: the words are English, and the user's locale must not
// change what a header means.
std::string LowerCase(std::string_view text);

}  // namespace corvamap
