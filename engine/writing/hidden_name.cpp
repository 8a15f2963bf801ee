/*
 * Builds a dot-prefixed name with six random letters or digits, so the file is hidden in listings.
 */
#include "engine/writing/hidden_name.h"

#include <sys/random.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

namespace corvamap {

std::string HiddenName() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::uint64_t bits = 0;
  // Instead of waiting for the system's random pool, an unready one falls back to clock and
  // process id.
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != sizeof bits) {
    bits = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(::getpid());
  }
  std::string name = ".corvamap-";
  // Takes six base-62 digits, lowest first; the subtracted 1 leaves out the string's terminator.
  for (int i = 0; i < 6; ++i, bits /= sizeof kLetters - 1) {
    name += kLetters[bits % (sizeof kLetters - 1)];
  }
  return name;
}

}  // namespace corvamap
