#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/file_descriptor.h"

namespace corvamap {

// Opens `path` to read; not open, with errno set to the cause, when it
// cannot be.
TFileDescriptor OpenFileToRead(const std::string& path);

// Reads up to `length` bytes from the file's position, going on after an
// interrupting signal: the count read, 0 at the end, -1 with errno set.
std::int64_t ReadFromFile(int file, void* data, std::size_t length);

// As ReadFromFile, at `offset`, leaving the file's position where it is.
std::int64_t ReadFromFileAt(int file, void* data, std::size_t length, std::int64_t offset);

// The file's position; -1 with errno set, ESPIPE for a pipe, which is read
// in order only.
std::int64_t FilePosition(int file);

}  // namespace corvamap
