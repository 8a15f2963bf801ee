/*
 * Deletes one registered temporary file when a termination signal arrives, then lets the signal
 * take its default effect. Arming publishes the folder and name through an atomic flag that the
 * handler checks first; a hold blocks the signals around steps that must not be split.
 */
#include "engine/writing/interrupt_cleanup.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace corvamap {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kNameRoom = 64;

// Written only while disarmed; the handler reads them after seeing armed.
int armedFolder = -1;
char armedName[kNameRoom];
std::atomic<bool> armed = false;
static_assert(std::atomic<bool>::is_always_lock_free, "read in a signal handler");

sigset_t CleanupSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kSignals) sigaddset(&set, signal);
  return set;
}

extern "C" void RemoveAndEndAsSignalled(int signal) {
  // The acquire pairs with the release store in arming, so a handler that sees true also sees the
  // complete folder and name.
  if (armed.load(std::memory_order_acquire)) ::unlinkat(armedFolder, armedName, 0);
  // The signal stays blocked until the handler returns, then ends the process.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);
}

}  // namespace

void InstallInterruptCleanup() {
  for (int signal : kSignals) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction cleanup {};
    cleanup.sa_handler = RemoveAndEndAsSignalled;
    sigemptyset(&cleanup.sa_mask);
    ::sigaction(signal, &cleanup, nullptr);
  }
}

void ArmInterruptCleanup(int folder, const char* name) {
  // Disarmed first, so a signal during the update cannot delete a file by a half-copied name.
  armed.store(false, std::memory_order_release);
  const std::size_t length = std::strlen(name);
  // The terminator needs a byte too, so 63 characters is the longest name; a longer one leaves the
  // cleanup disarmed.
  if (length >= kNameRoom) return;
  armedFolder = folder;
  std::memcpy(armedName, name, length + 1);
  armed.store(true, std::memory_order_release);
}

void DisarmInterruptCleanup() {
  armed.store(false, std::memory_order_release);
}

TInterruptsHeld::TInterruptsHeld() {
  const sigset_t held = CleanupSignals();
  ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

// Restoring the saved mask, not unblocking, keeps an inner hold from ending an outer one on the
// same thread.
TInterruptsHeld::~TInterruptsHeld() {
  ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace corvamap
