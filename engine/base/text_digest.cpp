/*
 * Hashes the text byte by byte into 64 bits and writes them in hexadecimal.
 */
#include "engine/base/text_digest.h"

#include <cstdint>

namespace corvamap {

std::string TextDigest(std::string_view text) {
  constexpr std::uint64_t kOffset = 14695981039346656037ULL;
  constexpr std::uint64_t kPrime = 1099511628211ULL;
  std::uint64_t hash = kOffset;
  for (const char c : text) {
    hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string digest(16, '0');
  // Filled from the right, lowest four bits first, so leading zeros stay: 0x2f gives fourteen
  // zeros, then 2f.
  for (auto it = digest.rbegin(); it != digest.rend(); ++it, hash >>= 4) *it = kDigits[hash & 15];
  return digest;
}

}  // namespace corvamap
