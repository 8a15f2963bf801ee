#pragma once

#include <vector>

#include "engine/writing/placed_file.h"

namespace corvamap {

// Puts `files` in place as one, with the interrupts held: every rename
// first, in order; when one fails, those before it are taken back, so every
// name holds what it held, and its error is raised. Copies into files that
// must stay the files they are come last, as they cannot be taken back: one
// that fails takes the renames back and leaves only itself partly written.
void CommitTogether(const std::vector<TPlacedFile*>& files);

}  // namespace corvamap
