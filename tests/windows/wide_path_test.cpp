#include "engine/base/windows/wide_path.h"

#include <gtest/gtest.h>

namespace corvamap {
namespace {

// Folders of 50 characters, enough of them to pass MAX_PATH.
std::string Deep(const std::string& separator) {
  std::string path;
  // Six names of 50 characters with a separator each make 306, and "dem.rst" brings it to 313,
  // past the 260 of MAX_PATH.
  for (char name = 'a'; name <= 'f'; ++name) path += std::string(50, name) + separator;
  return path + "dem.rst";
}

std::wstring WideDeep() {
  std::wstring path;
  // Backslashes even where the input came from Deep("/"), since the prefixed result must hold no
  // slashes.
  for (wchar_t name = L'a'; name <= L'f'; ++name) path += std::wstring(50, name) + L"\\";
  return path + L"dem.rst";
}

struct TPathCase {
  std::string Path;
  std::wstring Wide;
};

TEST(WidePath, PrefixesOnlyLongPaths) {
  const TPathCase cases[] = {
      {"dem.rst", L"dem.rst"},
      {"C:/data/dem.rst", L"C:/data/dem.rst"},
      {"C:\\data\\\xC3\xA9t\xC3\xA9.rst", L"C:\\data\\\u00E9t\u00E9.rst"},
      {"C:\\" + Deep("\\"), L"\\\\?\\C:\\" + WideDeep()},
      // The \\?\ form takes no slashes, dots or double dots: resolved first.
      {"C:/x/../" + Deep("/"), L"\\\\?\\C:\\" + WideDeep()},
      {"C:\\.\\" + Deep("\\"), L"\\\\?\\C:\\" + WideDeep()},
      {"\\\\server\\share\\" + Deep("\\"), L"\\\\?\\UNC\\server\\share\\" + WideDeep()},
      {"\\\\?\\C:\\" + Deep("\\"), L"\\\\?\\C:\\" + WideDeep()},
  };
  for (const TPathCase& example : cases) {
    EXPECT_EQ(WidePath(example.Path), example.Wide) << example.Path;
  }
}

}  // namespace
}  // namespace corvamap
