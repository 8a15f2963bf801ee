/*
 * Turns bytes of unknown encoding into valid UTF-8, one character at a time from the front:
 * control characters become U+FFFD, ASCII and well-formed sequences are copied, and a byte that
 * fits neither is read as Latin-1.
 */
#include "crs/wkt_name.h"

#include <cstddef>

namespace corvamap {

namespace {

constexpr std::string_view kReplacement = "\xef\xbf\xbd";  // U+FFFD

// The length of the valid UTF-8 sequence of more than one byte at the
// start of `text`, or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t least = 0;  // overlong forms are not valid
  if ((lead & 0xe0U) == 0xc0U) {
    length = 2;
    least = 0x80;
  } else if ((lead & 0xf0U) == 0xe0U) {
    length = 3;
    least = 0x800;
  } else if ((lead & 0xf8U) == 0xf0U) {
    length = 4;
    least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  // The shift leaves the lead byte's payload bits: 0x1f for two bytes, so 0xc3 0xa9 gives 3, then
  // 3 * 64 + 0x29 = 0xe9.
  char32_t code = lead & (0x7fU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xc0U) != 0x80U) return 0;
    code = (code << 6U) | (next & 0x3fU);
  }
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  return code >= least && code <= 0x10ffff && !surrogate ? length : 0;
}

// Needs a byte from 0x80 up: 0xe9 becomes 0xc3 0xa9.
void AppendLatin1(std::string& out, unsigned char byte) {
  out += static_cast<char>(0xc0U | (byte >> 6U));
  out += static_cast<char>(0x80U | (byte & 0x3fU));
}

}  // namespace

std::string WktName(std::string_view text) {
  std::string name;
  name.reserve(text.size());
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text[0]);
    std::size_t taken = 1;
    if (byte < 0x20U || byte == 0x7fU) {
      name += kReplacement;
    } else if (byte < 0x80U) {
      name += text[0];
    } else if (const std::size_t length = Utf8SequenceLength(text); length > 0) {
      name += text.substr(0, length);
      taken = length;
    } else {
      // Only this byte is consumed, so those after a broken lead are examined afresh.
      AppendLatin1(name, byte);
    }
    text.remove_prefix(taken);
  }
  return name;
}

}  // namespace corvamap
