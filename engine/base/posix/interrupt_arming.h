#pragma once

namespace corvamap {

// A named temporary file that a signal must remove: `name` inside the open
// folder `folder`, kept in static storage so that the handler needs no
// allocation. A grid and the files written with it are armed together, in
// slots of their own: Arm returns the slot to disarm, or -1 when none is
// free or the name is too long (the file then stays after a signal).
int ArmInterruptCleanup(int folder, const char* name);
void DisarmInterruptCleanup(int slot);

}  // namespace corvamap
