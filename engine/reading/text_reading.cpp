/*
 * Reads lines, labels and numbers from a TTextFile, looking one character ahead. Numbers start in
 * ReadToken, which takes the token straight from the file's buffer where it can, and are then
 * converted by ReadIntegerValue or ReadReal. ReadLabel and ReadRestOfLine stop in front of a line
 * end, so the caller needs SkipLine to get to the next line.
 */
#include "engine/reading/text_reading.h"

#include <string_view>

#include "engine/base/errors.h"
#include "engine/base/in_out_result.h"
#include "engine/reading/number_tokens.h"
#include "engine/reading/token_scanner.h"

namespace corvamap {

namespace {

constexpr int kCarriageReturn = 13;
constexpr int kLineFeed = 10;

bool IsLineEnd(int c) {
  return c == kCarriageReturn || c == kLineFeed;
}

// Skips blanks across lines and takes a run of non-blanks, at most maxLength
// long; the rest of a longer run stays for the next read. Empty at the end.
std::string_view ReadToken(TTextFile& file, char* out, std::size_t maxLength) {
  int c = file.Peek();
  while (c != TTextFile::kEnd && c <= kLastBlank) {
    file.Advance();
    c = file.Peek();
  }
  // A run that ends inside the buffer is taken where it stands.
  std::size_t count = 0;
  const char* run = file.Buffered(count);
  std::size_t end = 0;
  const std::string_view token = ScanToken({run, count}, end, maxLength);
  // A token that reaches the end of the buffered characters may go on in the next read, which
  // overwrites the buffer, so it is gathered in out instead. One of maxLength is complete whatever
  // follows.
  if (token.size() < count || token.size() == maxLength) {
    file.Skip(token.size());
    // This view points into the file's own buffer and holds only until the next refill, so callers
    // convert it before they read on.
    return token;
  }
  std::size_t length = 0;
  while (length < maxLength && c != TTextFile::kEnd && c > kLastBlank) {
    out[length++] = static_cast<char>(c);
    file.Advance();
    c = file.Peek();
  }
  return {out, length};
}

template <typename Real>
Real ReadReal(TTextFile& file) {
  char buffer[kRealTokenLength];
  const auto token = ReadToken(file, buffer, kRealTokenLength);
  Real value = 0;
  if (token.empty()) return value;
  switch (ConvertRealToken(token, value)) {
    case TRealTokenResult::Ok:
      return value;
    case TRealTokenResult::Overflow:
      throw EOverflow();
    case TRealTokenResult::Invalid:
      break;
  }
  SetInOutResult(kInvalidNumericInput);
  return 0;
}

}  // namespace

void SkipLine(TTextFile& file) {
  for (int c = file.Peek(); c != TTextFile::kEnd; c = file.Peek()) {
    file.Advance();
    if (c == kLineFeed) return;
    if (c == kCarriageReturn) {
      // This Peek may refill the buffer, so a carriage return and line feed split between two
      // reads still end one line.
      if (file.Peek() == kLineFeed) file.Advance();
      return;
    }
  }
}

std::string ReadLabel(TTextFile& file, std::size_t width) {
  std::string label;
  // A label cut at width leaves the rest of its line unread: width 14 on a line of 20 characters
  // leaves 6 for the next read.
  for (int c = file.Peek(); label.size() < width && c != TTextFile::kEnd && !IsLineEnd(c);
       c = file.Peek()) {
    label += static_cast<char>(c);
    file.Advance();
  }
  return label;
}

std::string ReadRestOfLine(TTextFile& file) {
  std::string rest;
  for (int c = file.Peek(); c != TTextFile::kEnd && !IsLineEnd(c); c = file.Peek()) {
    rest += static_cast<char>(c);
    file.Advance();
  }
  return rest;
}

std::int32_t ReadIntegerValue(TTextFile& file) {
  char buffer[kIntegerTokenLength];
  const auto token = ReadToken(file, buffer, kIntegerTokenLength);
  std::int32_t value = 0;
  if (token.empty()) return value;
  if (!ConvertIntegerToken(token, value)) {
    SetInOutResult(kInvalidNumericInput);
    return 0;
  }
  return value;
}

double ReadRealValue(TTextFile& file) {
  return ReadReal<double>(file);
}

float ReadSingleValue(TTextFile& file) {
  return ReadReal<float>(file);
}

}  // namespace corvamap
