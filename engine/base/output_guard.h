#pragma once

#include <string>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"

namespace corvamap {

// The grid would be written over the image or its header: the user's data
// would be gone, and an image overwritten while it is read turns to garbage.
class EOutputIsInput : public Exception {
 public:
  using Exception::Exception;
  EOutputIsInput(const std::string& output, const std::string& kind, const std::string& input)
      : Exception("Nothing converted: " + output + " would overwrite the " + kind + " file " +
                  input + ".") {}
};

// Raises EOutputIsInput when the job's output is the same file as its image
// or its header: compared by device and inode, links followed, for an
// output that exists (or standard output, when the grid goes there).
void CheckOutputIsNotInput(const TConversionJob& job);

// As CheckOutputIsNotInput for a grid name the user has just chosen, which
// converts nothing yet: "The grid name NAME cannot be used: it would
// overwrite the image file PATH."
void CheckGridNameIsNotInput(const TConversionJob& job);

}  // namespace corvamap
