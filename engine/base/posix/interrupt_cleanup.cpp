#include "engine/base/interrupt_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/base/posix/interrupt_arming.h"

namespace corvamap {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kNameRoom = 64;
constexpr int kSlots = 4;

// Folder and name are written only while disarmed; the handler reads them
// after seeing armed. A slot is taken by one thread at a time.
struct TArmedFile {
  std::atomic<bool> taken = false;
  std::atomic<bool> armed = false;
  int folder = -1;
  char name[kNameRoom];
};
TArmedFile armedFiles[kSlots];
// The holds in force on any thread, and a signal that came during one.
std::atomic<int> holds = 0;
std::atomic<int> heldSignal = 0;
static_assert(std::atomic<bool>::is_always_lock_free, "read in a signal handler");
static_assert(std::atomic<int>::is_always_lock_free, "read in a signal handler");

// Removes the armed file and lets the signal end the process as it would
// have, whichever thread of the process takes it.
void RemoveAndEndAsSignalled(int signal) {
  for (TArmedFile& file : armedFiles) {
    if (file.armed.load(std::memory_order_acquire)) ::unlinkat(file.folder, file.name, 0);
  }
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  ::sigaction(signal, &fallback, nullptr);
  ::kill(::getpid(), signal);
}

// Ends the process for a signal noted and not yet acted on, if any.
void ActOnHeldSignal() {
  if (const int signal = heldSignal.exchange(0); signal != 0) RemoveAndEndAsSignalled(signal);
}

// The signal is noted before the holds are looked at, and a hold ends before
// it looks for a noted signal: of the two, one sees the other (sequentially
// consistent order), so a signal is never lost between them.
extern "C" void OnInterrupt(int signal) {
  const int savedErrno = errno;
  heldSignal.store(signal);
  if (holds.load() == 0) ActOnHeldSignal();
  errno = savedErrno;
}

}  // namespace

void InstallInterruptCleanup() {
  for (int signal : kSignals) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction cleanup {};
    cleanup.sa_handler = OnInterrupt;
    // A held signal returns: calls interrupted on other threads go on.
    cleanup.sa_flags = SA_RESTART;
    sigemptyset(&cleanup.sa_mask);
    ::sigaction(signal, &cleanup, nullptr);
  }
}

int ArmInterruptCleanup(int folder, const char* name) {
  const std::size_t length = std::strlen(name);
  if (length >= kNameRoom) return -1;
  for (int slot = 0; slot < kSlots; ++slot) {
    TArmedFile& file = armedFiles[slot];
    if (file.taken.exchange(true, std::memory_order_acquire)) continue;
    file.folder = folder;
    std::memcpy(file.name, name, length + 1);
    file.armed.store(true, std::memory_order_release);
    return slot;
  }
  return -1;
}

void DisarmInterruptCleanup(int slot) {
  if (slot < 0) return;
  armedFiles[slot].armed.store(false, std::memory_order_release);
  armedFiles[slot].taken.store(false, std::memory_order_release);
}

TInterruptsHeld::TInterruptsHeld() {
  holds.fetch_add(1);
}

TInterruptsHeld::~TInterruptsHeld() {
  if (holds.fetch_sub(1) == 1) ActOnHeldSignal();
}

}  // namespace corvamap
