#include "engine/base/huge_buffer.h"

#include <windows.h>

#include <cstdlib>

#include "engine/base/errors.h"

namespace corvamap {

namespace {

// Less than this comes from the heap, as on POSIX: memory an earlier grid
// freed is taken again without a fault per page.
constexpr std::size_t kLargeAllocation = std::size_t{2} << 20;

}  // namespace

void TUnmap::operator()(void* data) const {
  if (data == nullptr || bytes == 0) return;
  if (bytes < kLargeAllocation) return std::free(data);
  VirtualFree(data, 0, MEM_RELEASE);
}

// Committed pages come zeroed; Windows gives large pages only to a process
// holding a privilege that users seldom have, so none are asked for.
void* AllocateHuge(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  void* data = bytes < kLargeAllocation
                   ? std::calloc(bytes, 1)
                   : VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (data == nullptr) throw EOutOfMemory();
  return data;
}

}  // namespace corvamap
