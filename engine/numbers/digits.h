#pragma once

namespace corvamap {

// A decimal digit of the C locale; numbers are never read with others.
inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace corvamap
