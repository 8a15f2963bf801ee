/*
 * Maps anonymous memory directly from the kernel and unmaps it through the deleter, which must
 * hold the same byte count.
 */
#include "engine/base/huge_buffer.h"

#include <sys/mman.h>

#include "engine/base/errors.h"

namespace corvamap {

void TUnmap::operator()(void* data) const {
  if (data != nullptr && bytes > 0) ::munmap(data, bytes);
}

void* AllocateHuge(std::size_t bytes) {
  // mmap rejects a length of zero, so an empty array is a null pointer.
  if (bytes == 0) return nullptr;
  void* data = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (data == MAP_FAILED) throw EOutOfMemory();
  ::madvise(data, bytes, MADV_HUGEPAGE);
  return data;
}

}  // namespace corvamap
