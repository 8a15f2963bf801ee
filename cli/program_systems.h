#pragma once

namespace corvamap {

// Chooses the coordinate systems this build of the command line knows, and
// the hint a warning gives for a system it does not understand.
void ChooseProgramSystems();

}  // namespace corvamap
