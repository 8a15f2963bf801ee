#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace corvamap {

// The grid line (integer form and CR LF) of every value of a small integer
// type, in 8-byte slots: the hot loop copies a slot and advances by its
// length, so the output needs 8 bytes of room per cell.
class TIntegerLines {
 public:
  static constexpr std::size_t kSlot = 8;

  TIntegerLines(std::int32_t first, std::int32_t last);

  char* Write(char* out, std::int32_t value) const {
    const std::size_t index = static_cast<std::size_t>(value - first_);
    std::memcpy(out, &slots_[index * kSlot], kSlot);
    return out + lengths_[index];
  }

  static const TIntegerLines& Bytes();
  static const TIntegerLines& Integers();

 private:
  std::int32_t first_;
  std::vector<char> slots_;
  std::vector<std::uint8_t> lengths_;
};

}  // namespace corvamap
