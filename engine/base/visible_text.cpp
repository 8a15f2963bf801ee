/*
 * Makes outside text fit for a message by escaping its control bytes; the public functions differ
 * in whether line feeds stay and whether the text is cut first.
 */
#include "engine/base/visible_text.h"

#include <array>

namespace corvamap {

namespace {

bool IsControl(unsigned char byte) {
  return byte < 0x20 || byte == 0x7f;
}

std::string Escaped(std::string_view text, bool keepLineFeeds) {
  static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                             '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  std::string visible;
  visible.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (!IsControl(byte) || (keepLineFeeds && c == '\n')) {
      visible += c;
      continue;
    }
    // Byte 0x1b becomes \x1b: its high four bits give 1, its low four b.
    visible += "\\x";
    visible += kHex[byte >> 4U];
    visible += kHex[byte & 0xfU];
  }
  return visible;
}

bool ContinuesCharacter(char c) {
  return (static_cast<unsigned char>(c) & 0xc0U) == 0x80U;
}

}  // namespace

std::string VisibleText(std::string_view text) {
  return Escaped(text, false);
}

std::string VisibleLines(std::string_view text) {
  return Escaped(text, true);
}

std::string ShortVisibleText(std::string_view text, std::size_t most) {
  if (text.size() <= most) return VisibleText(text);
  // The cut moves back while the byte after it continues a character: "abc" and a two-byte letter,
  // cut at 4, end at 3.
  std::size_t end = most;
  while (end > 0 && ContinuesCharacter(text[end])) --end;
  // The limit counts bytes before escaping, so the result can be longer.
  return VisibleText(text.substr(0, end)) + "...";
}

}  // namespace corvamap
