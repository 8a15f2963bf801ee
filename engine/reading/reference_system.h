#pragma once

#include <string>

#include "engine/base/conversion_job.h"

namespace corvamap {

// The "ref. system" value of the job's header, of either layout, without
// surrounding blanks: the name of the image's coordinate system. Empty when
// the header has no such line or cannot be read; the conversion itself
// does not depend on it, so nothing is shown; only a header found in
// several cases raises, as reading it for the conversion does.
std::string ReadReferenceSystem(const TConversionJob& job);

}  // namespace corvamap
