#pragma once

#include <signal.h>

namespace corvamap {

// Removes the process's named temporary file when SIGINT, SIGTERM or SIGHUP
// ends it, then lets the signal end the process as it would have, so the
// exit status still names the signal. A signal that is ignored or already
// handled is left as it is. Programs call this once at start.
void InstallInterruptCleanup();

// The named temporary file that a signal must remove: `name` inside the
// open folder `folder`, kept in static storage so that the handler needs no
// allocation. One at a time; a later call replaces the former.
void ArmInterruptCleanup(int folder, const char* name);
void DisarmInterruptCleanup();

// Holds back those signals on the calling thread while it lives, so a file
// is never created or named without its cleanup being armed.
class TInterruptsHeld {
 public:
  TInterruptsHeld();
  ~TInterruptsHeld();
  TInterruptsHeld(const TInterruptsHeld&) = delete;
  TInterruptsHeld& operator=(const TInterruptsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace corvamap
