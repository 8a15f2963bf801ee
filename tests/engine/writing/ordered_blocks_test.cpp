/*
 * Checks that blocks formatted by several workers reach the writer in block order, and how a run
 * ends when a callback throws. The format callback puts a block's text in the buffer it is given
 * and returns the end of that text; the write callback collects the pieces or counts them.
 * Comparing the result with text built by a plain loop exposes a lost, repeated or misplaced
 * block.
 */
#include "engine/writing/ordered_blocks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace corvamap {
namespace {

// Each run is repeated with these worker counts: one, fewer than the
// blocks, and more than some of the counts below.
constexpr int kWorkerCounts[] = {1, 2, 7};

// Block b is written as "<b>;".
char* FormatNumber(std::int64_t block, char* out) {
  const std::string text = std::to_string(block) + ";";
  // The returned end is what gives the block its length, as no terminator is written.
  return std::copy(text.begin(), text.end(), out);
}

std::string Expected(std::int64_t count) {
  std::string text;
  for (std::int64_t b = 0; b < count; ++b) text += std::to_string(b) + ";";
  return text;
}

TEST(FormatBlocksInOrder, WritesEveryBlockOnceInOrder) {
  for (int workers : kWorkerCounts) {
    for (std::int64_t count : {0, 1, 2, 3, 17, 1000}) {
      std::string written;
      FormatBlocksInOrder(
          count, 64, workers, [](std::int64_t b, int, char* out) { return FormatNumber(b, out); },
          [&](const char* data, std::size_t length) { written.append(data, length); });
      EXPECT_EQ(written, Expected(count)) << count << " blocks, " << workers << " workers";
    }
  }
}

TEST(FormatBlocksInOrder, AWorkerIndexIsUsedByOneThreadAtATime) {
  for (int workers : kWorkerCounts) {
    std::vector<std::atomic<int>> busy(static_cast<std::size_t>(workers));
    std::vector<std::thread::id> owner(static_cast<std::size_t>(workers));
    // Callbacks may run on other threads, so they only set these atomic flags, and the
    // expectations are checked after the run.
    std::atomic<bool> overlapped = false, outOfRange = false;
    FormatBlocksInOrder(
        500, 64, workers,
        [&](std::int64_t b, int worker, char* out) {
          // Must come first, because the index is used on both vectors below. Returning `out`
          // unchanged makes an empty block.
          if (worker < 0 || worker >= workers) {
            outOfRange = true;
            return out;
          }
          const auto w = static_cast<std::size_t>(worker);
          // fetch_add gives the count before the addition, so anything but 0 means another call
          // with this index is still under way.
          if (busy[w].fetch_add(1) != 0) overlapped = true;
          // The first thread to use an index claims it for the whole run; a different thread
          // coming later counts as an overlap even if the two calls never coincide.
          if (owner[w] == std::thread::id()) owner[w] = std::this_thread::get_id();
          if (owner[w] != std::this_thread::get_id()) overlapped = true;
          char* end = FormatNumber(b, out);
          busy[w].fetch_sub(1);
          return end;
        },
        [](const char*, std::size_t) {});
    EXPECT_FALSE(outOfRange) << workers;
    EXPECT_FALSE(overlapped) << workers;
  }
}

TEST(FormatBlocksInOrder, AFormatErrorStopsTheWritingBeforeItsBlock) {
  for (int workers : kWorkerCounts) {
    for (std::int64_t failing : {0, 1, 5, 99}) {
      std::string written;
      try {
        FormatBlocksInOrder(
            100, 64, workers,
            [&](std::int64_t b, int, char* out) {
              // Every block from `failing` on throws, so with several workers a later one may fail
              // first. The error that comes out must still be that of the lowest block: for 5 it
              // is "block 5", after "0;1;2;3;4;" has been written.
              if (b >= failing) throw std::runtime_error("block " + std::to_string(b));
              return FormatNumber(b, out);
            },
            [&](const char* data, std::size_t length) { written.append(data, length); });
        ADD_FAILURE() << "no error raised";
      } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), "block " + std::to_string(failing));
      }
      EXPECT_EQ(written, Expected(failing)) << failing << " failing, " << workers << " workers";
    }
  }
}

TEST(FormatBlocksInOrder, AWriteErrorEndsTheRun) {
  for (int workers : kWorkerCounts) {
    std::int64_t writes = 0;
    EXPECT_THROW(
        FormatBlocksInOrder(
            1000, 64, workers, [](std::int64_t b, int, char* out) { return FormatNumber(b, out); },
            [&](const char*, std::size_t) {
              if (++writes == 3) throw std::runtime_error("disk full");
            }),
        std::runtime_error);
    // Other blocks may already be formatted when the third write throws, but none of them may be
    // written.
    EXPECT_EQ(writes, 3) << workers;
  }
}

}  // namespace
}  // namespace corvamap
