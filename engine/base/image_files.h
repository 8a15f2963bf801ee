#pragma once

#include <string>

#include "engine/base/conversion_job.h"
#include "engine/base/name_case.h"

namespace corvamap {

// The file base + extension as it is spelled on disk: the exact spelling
// when it exists; else the one file whose extension is that in another
// case; of several, the one spelled in `nameCase`. When none of several is,
// raises EConvertError naming two of them. When none exists at all, the
// exact spelling, so that opening it fails naming the file asked for.
std::string FindFileAnyCase(const std::string& base, const std::string& extension,
                            TNameCase nameCase);

// The job's header and image files, found so.
std::string HeaderPath(const TConversionJob& job);
std::string ImagePath(const TConversionJob& job);

}  // namespace corvamap
