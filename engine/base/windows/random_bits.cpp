#include "engine/base/random_bits.h"

#include <random>

namespace corvamap {

// MinGW's random_device asks Windows' own generator (rand_s).
std::uint64_t RandomBits() {
  std::random_device device;
  return (std::uint64_t{device()} << 32U) | device();
}

}  // namespace corvamap
