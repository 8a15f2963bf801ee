#pragma once

#include "crs/system_resolver.h"

namespace corvamap {

// The face of the command line: the coordinate system module, which alone
// links PROJ, is opened on the first system named (beside the program in
// the build tree, else where it is installed relative to the installed
// program) and kept. A module missing or not loadable throws
// EBrokenInstallation, one line naming the module and where it was looked
// for.
const TSystemResolver& ModuleSystems();

}  // namespace corvamap
