#include "engine/writing/ordered_blocks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace corvamap {
namespace {

// Block b is written as "<b>;".
char* FormatNumber(std::int64_t block, char* out) {
  const std::string text = std::to_string(block) + ";";
  return std::copy(text.begin(), text.end(), out);
}

std::string Expected(std::int64_t count) {
  std::string text;
  for (std::int64_t b = 0; b < count; ++b) text += std::to_string(b) + ";";
  return text;
}

TEST(FormatBlocksInOrder, WritesEveryBlockOnceInOrder) {
  for (std::int64_t count : {0, 1, 2, 3, 17, 1000}) {
    std::string written;
    FormatBlocksInOrder(
        count, 64, [](std::int64_t b, int, char* out) { return FormatNumber(b, out); },
        [&](const char* data, std::size_t length) { written.append(data, length); });
    EXPECT_EQ(written, Expected(count)) << count;
  }
}

TEST(FormatBlocksInOrder, AFormatErrorStopsTheWritingBeforeItsBlock) {
  for (std::int64_t failing : {0, 1, 5, 99}) {
    std::string written;
    try {
      FormatBlocksInOrder(
          100, 64,
          [&](std::int64_t b, int, char* out) {
            if (b >= failing) throw std::runtime_error("block " + std::to_string(b));
            return FormatNumber(b, out);
          },
          [&](const char* data, std::size_t length) { written.append(data, length); });
      ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), "block " + std::to_string(failing));
    }
    EXPECT_EQ(written, Expected(failing));
  }
}

TEST(FormatBlocksInOrder, AWriteErrorEndsTheRun) {
  std::int64_t writes = 0;
  EXPECT_THROW(FormatBlocksInOrder(
                   1000, 64, [](std::int64_t b, int, char* out) { return FormatNumber(b, out); },
                   [&](const char*, std::size_t) {
                     if (++writes == 3) throw std::runtime_error("disk full");
                   }),
               std::runtime_error);
  EXPECT_EQ(writes, 3);
}

}  // namespace
}  // namespace corvamap
