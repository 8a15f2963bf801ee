#pragma once

namespace corvamap {

// Gives the open file `file` the owner of the open file `model` where the
// system allows it (as root); otherwise `file` stays the process's own.
void TakeOwnerOf(int model, int file);

}  // namespace corvamap
