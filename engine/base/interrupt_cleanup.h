#pragma once

namespace corvamap {

// Removes the process's named temporary files when SIGINT, SIGTERM or SIGHUP
// ends it, then lets the signal end the process as it would have, so the
// exit status still names the signal. A signal that is ignored or already
// handled is left as it is. Programs call this once at start.
void InstallInterruptCleanup();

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
