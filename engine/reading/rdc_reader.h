#pragma once

#include <optional>

#include "engine/base/conversion_job.h"

namespace corvamap {

// Reads the raster documentation file InputBase + ".rdc" into the job, by
// label: data type, file type, columns, rows, the four limits and the value
// range are required; the flag value, when its definition is present and
// not "none", becomes the job's blank value (otherwise there is none); a
// flag value missing or unreadable under such a definition shows a warning
// box and leaves no blank value. Numbers follow the same token rules as the
// old header.
//
// The job changes only when the whole header was read (ReadHeaderText,
// whose text the job keeps). A file that cannot be opened shows
// "<InputBase> not found" and raises EInOutError 104, as the old header
// does; a header over its bounds, a missing or unreadable field, an RGB24
// image and a packed binary real image raise EConvertError; a packed byte
// or integer image sets IsPacked.
void ReadRdcFile(TConversionJob& job);

// The flag of an old header (.doc) already read into job.HeaderText, which
// its writers put in "flag value" and "flag def'n" lines after those read
// by position: the value, unless the definition says "none". A flag line
// missing or unreadable shows the warning box and gives none.
std::optional<double> ReadDocFlag(const TConversionJob& job);

}  // namespace corvamap
