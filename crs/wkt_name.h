#pragma once

#include <string>
#include <string_view>

namespace corvamap {

// A name from a parameter file as the written systems may hold it: valid
// UTF-8 kept, any other byte read as Latin-1 (older IDRISI files are in a
// Windows code page), and control bytes, which XML cannot hold, each
// replaced by U+FFFD. So the side file stays well-formed XML.
std::string WktName(std::string_view text);

}  // namespace corvamap
