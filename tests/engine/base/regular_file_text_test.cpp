/*
 * Checks that RegularFileText gives back the whole text of a regular file, even an empty one or
 * one reached through a link, and nullopt for a folder, a pipe or a missing path.
 */
#include "engine/base/regular_file_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "test_support.h"

namespace corvamap {
namespace {

using testing::TTempDir;
using testing::WriteFile;

// A pipe with no writer must not hold the reading up.
TEST(RegularFileText, OnlyARegularFileGivesItsText) {
  const std::string large(70000, 'x');
  const struct {
    const char* name;
    std::optional<std::string> expected;
  } cases[] = {
      {"text", "text"},         {"empty", ""},          {"large", large},          {"link", "text"},
      {"folder", std::nullopt}, {"pipe", std::nullopt}, {"missing", std::nullopt},
  };
  const TTempDir dir;
  WriteFile(dir / "text", "text");
  WriteFile(dir / "empty", "");
  WriteFile(dir / "large", large);
  // The link target is relative, so it resolves inside the temporary folder, where the link itself
  // lies.
  std::filesystem::create_symlink("text", dir / "link");
  std::filesystem::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  for (const auto& c : cases) {
    EXPECT_EQ(RegularFileText(dir / c.name), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace corvamap
