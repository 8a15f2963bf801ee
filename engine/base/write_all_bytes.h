#pragma once

#include <cstddef>

namespace corvamap {

// Writes the whole of `data` to the open file `file` at its offset, going on
// after a partial write or an interrupted one. False, with errno set, on
// failure.
bool WriteAllBytes(int file, const char* data, std::size_t length);

}  // namespace corvamap
