#pragma once

#include <cstddef>
#include <memory>

namespace corvamap {

struct TUnmap {
  std::size_t bytes;
  void operator()(void* data) const;
};

// A large zeroed allocation backed by transparent huge pages where the
// system offers them: touching fresh 4 KiB pages one by one costs about as
// much as writing the grid; one smaller than a huge page comes from the
// heap. Raises EOutOfMemory when it cannot be had.
template <typename T>
using THugeArray = std::unique_ptr<T[], TUnmap>;

void* AllocateHuge(std::size_t bytes);

template <typename T>
THugeArray<T> MakeHugeArray(std::size_t count) {
  const std::size_t bytes = count * sizeof(T);
  return THugeArray<T>(static_cast<T*>(AllocateHuge(bytes)), TUnmap{bytes});
}

}  // namespace corvamap
