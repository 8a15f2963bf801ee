#pragma once

#include <string>

#include "engine/base/conversion_job.h"

namespace corvamap {

// The "ref. system" value of the job's header, of either layout, as read
// into job.HeaderText, without surrounding blanks: the name of the image's
// coordinate system. Empty when the header has no such line or none was
// read; the conversion itself does not depend on it, so nothing is shown.
std::string ReadReferenceSystem(const TConversionJob& job);

}  // namespace corvamap
