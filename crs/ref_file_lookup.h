#pragma once

#include <string>

namespace corvamap {

// The parameter file of the reference system `name`: NAME.ref beside the
// image in `imageFolder`, then in $IDRISIDIR/georef; in each, the name as
// written, then in lower, then in upper case, each with .ref or .REF.
// "" when there is none.
std::string FindRefFile(const std::string& name, const std::string& imageFolder);

}  // namespace corvamap
