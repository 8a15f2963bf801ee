// Checks the fast single-precision float line against the general form for
// every positive finite float (negatives differ only in the sign position),
// one range of bit patterns per hardware thread. Takes minutes: ctest runs
// it when configured with CORVAMAP_EXHAUSTIVE=ON.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/writing/number_forms.h"
#include "engine/writing/single_float_form.h"

namespace {

constexpr std::uint32_t kLastFinite = 0x7F7FFFFF;
constexpr std::size_t kMismatchesShown = 20;

struct TLines {
  char general[32];
  char fast[32];
  std::size_t generalLength;
  std::size_t fastLength;

  explicit TLines(std::uint32_t bits) {
    const float value = std::bit_cast<float>(bits);
    generalLength = static_cast<std::size_t>(
        corvamap::EndLine(corvamap::WriteFloatForm(general, value)) - general);
    fastLength = static_cast<std::size_t>(corvamap::WriteSingleFloatLine(fast, value) - fast);
  }

  bool Agree() const {
    return generalLength == fastLength && std::memcmp(general, fast, fastLength) == 0;
  }
};

// The bit patterns first to last, both included, that disagree: their
// count and the lowest few.
struct TRangeCheck {
  std::uint32_t first;
  std::uint32_t last;
  std::uint64_t mismatches = 0;
  std::vector<std::uint32_t> shown;

  void Run() {
    for (std::uint32_t bits = first;; ++bits) {
      if (!TLines(bits).Agree() && ++mismatches <= kMismatchesShown) shown.push_back(bits);
      if (bits == last) break;
    }
  }
};

std::vector<TRangeCheck> SplitAmong(unsigned threads) {
  std::vector<TRangeCheck> ranges;
  const std::uint64_t count = std::uint64_t{kLastFinite} + 1;
  for (unsigned i = 0; i < threads; ++i) {
    const auto first = static_cast<std::uint32_t>(count * i / threads);
    const auto last = static_cast<std::uint32_t>(count * (i + 1) / threads - 1);
    ranges.push_back({.first = first, .last = last, .mismatches = 0, .shown = {}});
  }
  return ranges;
}

}  // namespace

int main() {
  std::vector<TRangeCheck> ranges = SplitAmong(std::max(1u, std::thread::hardware_concurrency()));
  {
    std::vector<std::jthread> workers;
    for (TRangeCheck& range : ranges) workers.emplace_back([&range] { range.Run(); });
  }
  std::uint64_t mismatches = 0;
  std::vector<std::uint32_t> shown;
  for (const TRangeCheck& range : ranges) {
    mismatches += range.mismatches;
    shown.insert(shown.end(), range.shown.begin(), range.shown.end());
  }
  shown.resize(std::min(shown.size(), kMismatchesShown));  // the ranges are in order
  for (const std::uint32_t bits : shown) {
    const TLines lines(bits);
    std::printf("%08x: %.23s != %.23s\n", static_cast<unsigned>(bits), lines.general, lines.fast);
  }
  std::printf("%llu mismatches over all positive finite floats, %zu threads\n",
              static_cast<unsigned long long>(mismatches), ranges.size());
  return mismatches == 0 ? 0 : 1;
}
