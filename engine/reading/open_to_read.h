#pragma once

#include <string>

#include "engine/base/file_descriptor.h"

namespace corvamap {

// Opens a file for reading; on failure records the I/O code and returns no
// descriptor. A folder cannot be opened as a file (code 5).
TFileDescriptor OpenToRead(const std::string& path);

}  // namespace corvamap
