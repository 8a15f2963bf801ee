#pragma once

#include <string_view>

namespace corvamap {

// "nan" in any case: how writers in the wild name the value that is not a
// number, as a flag value or a blank value.
inline bool NamesNotANumber(std::string_view text) {
  return text.size() == 3 && (text[0] | 0x20) == 'n' && (text[1] | 0x20) == 'a' &&
         (text[2] | 0x20) == 'n';
}

}  // namespace corvamap
