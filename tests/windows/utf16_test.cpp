#include "engine/base/windows/utf16.h"

#include <gtest/gtest.h>

namespace corvamap {
namespace {

struct TTextPair {
  std::string Utf8;
  std::wstring Wide;
};

// One, two, three and four bytes of UTF-8; the last is a surrogate pair.
const TTextPair kPairs[] = {
    {"", L""},
    {"dem.rst", L"dem.rst"},
    {"\xC3\xA9t\xC3\xA9.rst", L"\u00E9t\u00E9.rst"},
    {"\xE5\x9C\xB0\xE5\x9B\xBE", L"\u5730\u56FE"},
    {"\xF0\x9F\x97\xBA x", L"\U0001F5FA x"},
};

TEST(Utf16, ConvertsBothWays) {
  for (const TTextPair& pair : kPairs) {
    EXPECT_EQ(WideFromUtf8(pair.Utf8), pair.Wide) << pair.Utf8;
    EXPECT_EQ(Utf8FromWide(pair.Wide), pair.Utf8) << pair.Utf8;
  }
}

TEST(Utf16, ReplacesInvalidSequences) {
  EXPECT_EQ(WideFromUtf8(std::string{'a', '\xFF', 'b'}), L"a\uFFFDb");
  EXPECT_EQ(Utf8FromWide(std::wstring{L'a', wchar_t{0xD800}, L'b'}),
            "a\xEF\xBF\xBD"
            "b");
}

}  // namespace
}  // namespace corvamap
