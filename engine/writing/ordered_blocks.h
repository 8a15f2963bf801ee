#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace corvamap {

// Formats `count` blocks on worker threads (one per core), each into its
// own buffer of `capacity` bytes, and hands them to `write` in block order
// on the calling thread, so formatting and writing overlap. An error raised
// by `format` or `write` is raised here, the one of the lowest block first;
// nothing after it is written.
using TFormatBlock = std::function<char*(std::int64_t block, int worker, char* out)>;
using TWriteBlock = std::function<void(const char* data, std::size_t length)>;

int BlockWorkerCount();

void FormatBlocksInOrder(std::int64_t count, std::size_t capacity, const TFormatBlock& format,
                         const TWriteBlock& write);

}  // namespace corvamap
