/*
 * Checks that ReadAsciiCells, which reads many numbers at once, gives the same cells and failures
 * as reading them singly with ReadSingleValue. MixedText makes long texts with irregular blanks,
 * and the fixture runs both readers on them. Further tests put a bad number into such a text and
 * ask for cells up to it or past it.
 */
#include "engine/reading/ascii_cells.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/in_out_result.h"
#include "engine/reading/text_reading.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TTempDir;
using testing::WriteFile;

// Numbers with every kind of blank between them, and runs longer than a
// token, over more text than one buffer holds.
std::string MixedText(std::size_t numbers) {
  // The fixed seed gives the same text on each run, so a failure can be repeated.
  std::mt19937 random(3);
  const char* blanks[] = {" ", "\t", "\r\n", "\n", "  \x01 ", "\r"};
  std::string text;
  for (std::size_t n = 0; n < numbers; ++n) {
    if (n % 997 == 0) {
      // Such a run of 68 characters fills two cells, so a text yields more cells than the numbers
      // asked for: 400000 give 402 more, enough for the count of 400400 below.
      text += std::string(66, '0') + "12";  // 64 zeros read as 0, then 0012
    } else {
      text += std::to_string(static_cast<int>(random() % 200000) - 100000) + "." +
              std::to_string(random() % 100);
    }
    text += blanks[random() % 6];
  }
  return text;
}

class AsciiCellsTest : public ::testing::Test {
 protected:
  std::vector<float> Read(const std::string& text, std::size_t count) {
    WriteFile(dir_ / "a.img", text);
    TTextFile file;
    file.OpenToRead(dir_ / "a.img");
    std::vector<float> cells(count, -1.0f);
    ReadAsciiCells(file, cells.data(), static_cast<std::int64_t>(count));
    return cells;
  }
  std::vector<float> ReadOneByOne(const std::string& text, std::size_t count) {
    WriteFile(dir_ / "b.img", text);
    TTextFile file;
    file.OpenToRead(dir_ / "b.img");
    std::vector<float> cells(count, -1.0f);
    for (float& cell : cells) cell = ReadSingleValue(file);
    EXPECT_EQ(IOResult(), 0);
    return cells;
  }

  TTempDir dir_;
};

TEST_F(AsciiCellsTest, ReadsAsOneByOneReadsWould) {
  const std::string text = MixedText(400000);
  for (std::size_t count : {std::size_t{10}, std::size_t{150000}, std::size_t{400400}}) {
    EXPECT_EQ(Read(text, count), ReadOneByOne(text, count)) << count;
  }
}

TEST_F(AsciiCellsTest, FailsOnTheFirstBadNumberItNeedsOnly) {
  const std::string good = MixedText(200000);
  const struct {
    const char* bad;
    std::size_t at;  // in bytes of text
    bool raisesOverflow;
  } cases[] = {{"x1", 100, false}, {"1e39", 1000000, true}, {"1,5", 1500000, false}};
  for (const auto& c : cases) {
    std::string text = good;
    // The bad word goes in behind a blank, so it does not join the number before it.
    const std::size_t blank = text.find_first_of(" \t\r\n", c.at);
    text.insert(blank + 1, std::string(c.bad) + " ");
    if (c.raisesOverflow) {
      EXPECT_THROW(Read(text, 200001), EOverflow) << c.bad;
    } else {
      EXPECT_THROW(Read(text, 200001), EInOutError) << c.bad;
    }
    std::size_t before = 0;
    for (std::size_t i = 0; i <= blank; ++i) {
      // Counts the words that start before the bad one. A long run counts once but fills two
      // cells, so reading this many cells stops short of the bad word.
      before += (i == 0 || static_cast<unsigned char>(text[i - 1]) <= 32) &&
                static_cast<unsigned char>(text[i]) > 32;
    }
    EXPECT_NO_THROW(Read(text, before)) << c.bad << ": the bad number is not needed";
  }
}

}  // namespace
}  // namespace corvamap
