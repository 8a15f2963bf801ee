#pragma once

namespace corvamap {

// Removes the process's named temporary file when SIGINT, SIGTERM or SIGHUP
// ends it, then lets the signal end the process as it would have, so the
// exit status still names the signal. A signal that is ignored or already
// handled is left as it is. Programs call this once at start.
void InstallInterruptCleanup();

// A named temporary file that a signal must remove: `name` inside the open
// folder `folder`, kept in static storage so that the handler needs no
// allocation. A grid and the files written with it are armed together, in
// slots of their own: Arm returns the slot to disarm, or -1 when none is
// free or the name is too long (the file then stays after a signal).
int ArmInterruptCleanup(int folder, const char* name);
void DisarmInterruptCleanup(int slot);

// Holds back those signals in the whole process while it lives: one that
// any thread takes meanwhile ends the process only when the last hold ends.
// So a file is never created or named without its cleanup being armed, and
// a grid being copied into is never left half-copied by them.
class TInterruptsHeld {
 public:
  TInterruptsHeld();
  ~TInterruptsHeld();
  TInterruptsHeld(const TInterruptsHeld&) = delete;
  TInterruptsHeld& operator=(const TInterruptsHeld&) = delete;
};

}  // namespace corvamap
