#pragma once

#include <cstdint>
#include <vector>

#include "engine/reading/text_file.h"

namespace corvamap {

// Reads `count` numbers of an ASCII image into `cells`, as that many reads
// of ReadSingleValue would, each checked: cells after the end of text stay
// as they are, a text that is not a number raises EInOutError 106, a number
// beyond single precision EOverflow. Whole buffers are cut at a blank and
// their halves read on two threads, or one after the other on this one
// when no thread can start.
void ReadAsciiCells(TTextFile& image, float* cells, std::int64_t count);

// Room for the numbers of a whole buffer of text, so that a reader given
// this much parses each buffer at once, on two threads.
inline constexpr std::int64_t kAsciiWindowCells = std::int64_t{1} << 20;

// The numbers of an ASCII image in order, read and checked as
// ReadAsciiCells reads them, a buffer at a time, for callers that keep only
// some and stop or report on their own.
class TAsciiCellReader {
 public:
  explicit TAsciiCellReader(TTextFile& image) : image_(image) {}

  // Reads the next numbers into `cells`, at most `limit`, up to and with
  // the next whole buffer's; how many, 0 only at the end of text.
  std::int64_t Read(float* cells, std::int64_t limit);

 private:
  TTextFile& image_;
  std::vector<float> second_;  // kept from buffer to buffer: fresh pages are dear
};

}  // namespace corvamap
