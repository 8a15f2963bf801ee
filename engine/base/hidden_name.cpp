/*
 * Draws one random number and spells six characters from it.
 */
#include "engine/base/hidden_name.h"

#include <cstdint>

#include "engine/base/random_bits.h"

namespace corvamap {

std::string HiddenName() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::uint64_t bits = RandomBits();
  std::string name = ".corvamap-";
  // sizeof counts the closing NUL, hence 62 letters; each round takes one base-62 digit and
  // divides it away.
  for (int i = 0; i < 6; ++i, bits /= sizeof kLetters - 1) {
    name += kLetters[bits % (sizeof kLetters - 1)];
  }
  return name;
}

}  // namespace corvamap
