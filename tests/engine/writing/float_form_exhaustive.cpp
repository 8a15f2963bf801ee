// Checks the fast single-precision float line against the general form for
// every positive finite float (negatives differ only in the sign position).
// Takes minutes: ctest runs it when configured with CORVAMAP_EXHAUSTIVE=ON.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/writing/number_forms.h"
#include "engine/writing/single_float_form.h"

int main() {
  constexpr std::uint32_t kLastFinite = 0x7F7FFFFF;
  std::uint64_t mismatches = 0;
  for (std::uint32_t bits = 0;; ++bits) {
    const float value = std::bit_cast<float>(bits);
    char general[32], fast[32];
    const char* generalEnd = corvamap::EndLine(corvamap::WriteFloatForm(general, value));
    const char* fastEnd = corvamap::WriteSingleFloatLine(fast, value);
    if (generalEnd - general != fastEnd - fast ||
        std::memcmp(general, fast, static_cast<std::size_t>(fastEnd - fast)) != 0) {
      if (++mismatches <= 20) {
        std::printf("%08x: %.23s != %.23s\n", static_cast<unsigned>(bits), general, fast);
      }
    }
    if (bits == kLastFinite) break;
  }
  std::printf("%llu mismatches over all positive finite floats\n",
              static_cast<unsigned long long>(mismatches));
  return mismatches == 0 ? 0 : 1;
}
