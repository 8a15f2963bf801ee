#pragma once

#include <cstdint>
#include <string>

#include "engine/reading/text_file.h"

namespace corvamap {

// Reading lines, labels and numbers from a text file. A line ends at a
// carriage return, a line feed, or a carriage return followed by a line
// feed. At the end of text nothing is an error: texts come back as far as
// gathered, numbers as 0. A token that is not a number records code 106.

void SkipLine(TTextFile& file);
std::string ReadLabel(TTextFile& file, std::size_t width);
std::string ReadRestOfLine(TTextFile& file);
std::int32_t ReadIntegerValue(TTextFile& file);

// Raise EOverflow when the number is too large for the field it goes to.
double ReadRealValue(TTextFile& file);
float ReadSingleValue(TTextFile& file);

}  // namespace corvamap
