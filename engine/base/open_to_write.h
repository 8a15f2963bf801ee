#pragma once

#include <string>

#include "engine/base/file_descriptor.h"

namespace corvamap {

// Each opens to write, links followed; none (not open), with errno set,
// when it cannot.
// Cut to nothing first: a device or a pipe written in place.
TFileDescriptor OpenToWrite(const std::string& path);
// Left as it is until written: opening fails now as writing would (a
// read-only file).
TFileDescriptor OpenToWriteInto(const std::string& path);
// The process's standard output, through a descriptor of its own.
TFileDescriptor OpenStandardOutput();

// Whether the file may be written, found without changing it or waiting for
// a reader (a pipe); false with errno set.
bool MayWrite(const std::string& path);

}  // namespace corvamap
