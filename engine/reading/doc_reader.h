#pragma once

#include "engine/reading/text_file.h"

namespace corvamap {

// Opens InputBase + ".doc"; on failure shows "<InputBase> not found" and
// leaves the file closed.
void OpenDocFile(TTextFile& docFile);

// Reads the first 16 lines of the documentation file, by position, into the
// ConversionJob. Format problems are shown with ShowError and reading goes
// on; raises EInOutError (a missing file reads as not open: code 104, a bad
// number: code 106) or EOverflow.
void ReadDocFile();

}  // namespace corvamap
