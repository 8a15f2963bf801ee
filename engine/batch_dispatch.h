#pragma once

#include <string>
#include <vector>

namespace corvamap {

// The command-line conversion. With one argument (the image) or three (the
// image, the minimum and the maximum value) it fills the ConversionJob,
// reads the documentation file, converts, and returns true: the program
// should end. Any other count does nothing and returns false. Raised
// errors stop it and reach the caller; a header whose data type or file type
// is not understood raises ETypeNotUnderstood after its box.
bool RunBatchDispatch(const std::vector<std::string>& arguments);

}  // namespace corvamap
