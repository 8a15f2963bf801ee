#pragma once

#include <string>

namespace corvamap {

// Opens a file for reading and returns its descriptor, or -1 after
// recording the I/O code. A folder cannot be opened as a file (code 5).
int OpenToRead(const std::string& path);

}  // namespace corvamap
