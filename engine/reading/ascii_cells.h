#pragma once

#include <cstdint>

#include "engine/reading/text_file.h"

namespace corvamap {

// Reads `count` numbers of an ASCII image into `cells`, as that many reads
// of ReadSingleValue would, each checked: cells after the end of text stay
// as they are, a text that is not a number raises EInOutError 106, a number
// beyond single precision EOverflow. Whole buffers are cut at a blank and
// their halves read on two threads, or one after the other on this one
// when no thread can start.
void ReadAsciiCells(TTextFile& image, float* cells, std::int64_t count);

}  // namespace corvamap
