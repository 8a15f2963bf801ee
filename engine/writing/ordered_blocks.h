#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace corvamap {

// Formats `count` blocks on `workers` threads, each block into its own
// buffer of `capacity` bytes, and hands them to `write` in block order on
// the calling thread, so formatting and writing overlap. Worker w formats
// blocks w, w + workers, ...; a worker index is only ever used by one
// thread at a time, so `format` may keep per-worker state indexed by it.
// When the workers or their buffers cannot be had, the calling thread
// formats every block itself as worker 0: the output is the same.
// An error raised by `format` or `write` is raised here, the one of the
// lowest block first; nothing after it is written.
using TFormatBlock = std::function<char*(std::int64_t block, int worker, char* out)>;
using TWriteBlock = std::function<void(const char* data, std::size_t length)>;

// One worker per core.
int BlockWorkerCount();

void FormatBlocksInOrder(std::int64_t count, std::size_t capacity, int workers,
                         const TFormatBlock& format, const TWriteBlock& write);

}  // namespace corvamap
