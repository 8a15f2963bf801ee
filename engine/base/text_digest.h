#pragma once

#include <string>
#include <string_view>

namespace corvamap {

// A short fingerprint of a text, 16 hexadecimal digits (FNV-1a, 64 bits): a
// file that records another's says it was written with that one.
std::string TextDigest(std::string_view text);

}  // namespace corvamap
