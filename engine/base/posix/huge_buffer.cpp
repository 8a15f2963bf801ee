#include "engine/base/huge_buffer.h"

#include <sys/mman.h>

#include <cstdlib>

#include "engine/base/errors.h"

namespace corvamap {

namespace {

// Less than a huge page comes from the heap: memory that the grid before
// freed is taken again without a fault per page, which a set of small
// images would pay for each image.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

void TUnmap::operator()(void* data) const {
  if (data == nullptr || bytes == 0) return;
  if (bytes < kHugePage) return std::free(data);
  ::munmap(data, bytes);
}

void* AllocateHuge(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  if (bytes < kHugePage) {
    void* data = std::calloc(bytes, 1);
    if (data == nullptr) throw EOutOfMemory();
    return data;
  }
  void* data = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (data == MAP_FAILED) throw EOutOfMemory();
  ::madvise(data, bytes, MADV_HUGEPAGE);
  return data;
}

}  // namespace corvamap
