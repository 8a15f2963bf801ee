#pragma once

#include <string>

#include "engine/base/conversion_job.h"

namespace corvamap {

// The job's old header file: InputBase + ".doc", the extension in any case.
std::string DocFilePath(const TConversionJob& job);

// Reads the first 16 lines of job.InputBase + ".doc", by position, into the
// job, keeping the whole text (ReadHeaderText) in job.HeaderText. The type
// words (byte, integer, real; packed, binary, ascii) count in any case.
// Format problems are shown with ShowError and reading goes on; raises
// EInOutError (a missing file: "<InputBase> not found", then code 104; a
// bad number: code 106), EOverflow, or EConvertError for a header over its
// bounds or one that ends before its 16th line (after the type boxes).
// Fields read before a raise keep their new values. Returns false when the data type or the file
// type was not understood (its box was shown and the job kept its old value), for callers that have
// no user to judge that.
bool ReadDocFile(TConversionJob& job);

}  // namespace corvamap
