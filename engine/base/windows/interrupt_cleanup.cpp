#include "engine/base/interrupt_cleanup.h"

#include <windows.h>

#include <atomic>
#include <cstring>

#include "engine/base/windows/interrupt_arming.h"

namespace corvamap {

namespace {

constexpr std::size_t kPathRoom = 4096;
constexpr int kSlots = 4;
constexpr DWORD kHoldWait = 10;  // ms between looks at the holds

// The path is written only while disarmed; the handler reads it after
// seeing armed. A slot is taken by one thread at a time.
struct TArmedFile {
  std::atomic<bool> taken = false;
  std::atomic<bool> armed = false;
  wchar_t path[kPathRoom];
};
TArmedFile armedFiles[kSlots];
std::atomic<int> holds = 0;

// Windows calls this on a thread of its own. It waits for the holds to end
// (a grid half copied into is never left), removes the armed files and ends
// the process with Windows' status for Ctrl-C, which Wine would not give.
// The temporary files are opened with FILE_SHARE_DELETE, so they go even
// while another thread still writes them.
BOOL WINAPI OnConsoleEvent(DWORD /*event*/) {
  while (holds.load() > 0) Sleep(kHoldWait);
  for (TArmedFile& file : armedFiles) {
    if (file.armed.load(std::memory_order_acquire)) DeleteFileW(file.path);
  }
  ExitProcess(STATUS_CONTROL_C_EXIT);
}

}  // namespace

void InstallInterruptCleanup() {
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

int ArmInterruptCleanup(const std::wstring& path) {
  if (path.size() >= kPathRoom) return -1;
  for (int slot = 0; slot < kSlots; ++slot) {
    TArmedFile& file = armedFiles[slot];
    if (file.taken.exchange(true, std::memory_order_acquire)) continue;
    std::memcpy(file.path, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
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
  holds.fetch_sub(1);
}

}  // namespace corvamap
