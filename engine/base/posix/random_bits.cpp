/*
 * Takes 64 bits from the kernel without waiting, or mixes the clock with the process id when that
 * fails.
 */
#include "engine/base/random_bits.h"

#include <sys/random.h>
#include <unistd.h>

#include <chrono>

namespace corvamap {

std::uint64_t RandomBits() {
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != sizeof bits) {
    bits = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(::getpid());
  }
  return bits;
}

}  // namespace corvamap
