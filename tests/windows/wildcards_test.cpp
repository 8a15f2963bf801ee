#include "cli/windows/wildcards.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "scratch_folder.h"

namespace corvamap {
namespace {

struct TPatternCase {
  std::string Pattern;
  std::vector<std::string> Names;  // none: the pattern itself
};

class Wildcards : public testing::Test {
 protected:
  Wildcards() {
    Folder.Add({"a.rst", "b.rst", "B2.RST", "c.rdc", "c.rstx", ".hidden.rst",
                "\xC3\xA9t\xC3\xA9.rst", "\xF0\x9F\x97\xBA.rst", "sub/", "sub/d.rst"});
  }

  std::vector<std::string> Expected(const TPatternCase& example, const std::string& folder) const {
    // A pattern that matches nothing is handed back as typed, so the result is one operand and not
    // an empty list.
    if (example.Names.empty()) return {folder + example.Pattern};
    std::vector<std::string> names;
    for (const std::string& name : example.Names) names.push_back(folder + name);
    return names;
  }

  test::TScratchFolder Folder;
};

// Sorted by bytes: upper case first, then lower case, then other letters.
const TPatternCase kCases[] = {
    {"*.rst", {"B2.RST", "a.rst", "b.rst", "\xC3\xA9t\xC3\xA9.rst", "\xF0\x9F\x97\xBA.rst"}},
    {"?.rst", {"a.rst", "b.rst", "\xF0\x9F\x97\xBA.rst"}},
    {"?.RST", {"a.rst", "b.rst", "\xF0\x9F\x97\xBA.rst"}},
    {"*2*", {"B2.RST"}},
    {"c.*", {"c.rdc", "c.rstx"}},
    {".*", {".hidden.rst"}},
    {"s*", {"sub"}},
    {"*.none", {}},
    {"[ab].rst", {}},
    {"*/d.rst", {}},
    {"a.rst", {}},
};

TEST_F(Wildcards, ExpandTheLastNameOfAnOperand) {
  // The separator typed before the pattern must reappear unchanged in each result.
  for (const char* separator : {"\\", "/"}) {
    const std::string folder = Folder.Path() + separator;
    for (const TPatternCase& example : kCases) {
      EXPECT_EQ(ExpandWildcards(folder + example.Pattern), Expected(example, folder))
          << example.Pattern;
    }
  }
}

TEST_F(Wildcards, ExpandInTheCurrentFolder) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(Folder.Path());
  for (const TPatternCase& example : kCases) {
    EXPECT_EQ(ExpandWildcards(example.Pattern), Expected(example, "")) << example.Pattern;
  }
  // Windows does not remove a folder that is some process's current one, so this must come before
  // the fixture deletes Folder. The loop uses EXPECT_EQ, which lets a failed case still reach this
  // line.
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace corvamap
