/*
 * Checks that TemporaryFolder follows TMPDIR and falls back to /tmp when the variable is unset or
 * empty. The test changes the environment of the whole process, so it puts the first value back at
 * its end.
 */
#include "engine/base/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace corvamap {
namespace {

TEST(TemporaryFolder, IsTmpdirWhenSetAndNotEmptyElseTmp) {
  const char* saved = std::getenv("TMPDIR");
  // A copy, because setenv may make the pointer from getenv invalid.
  const std::optional<std::string> kept =
      saved != nullptr ? std::optional<std::string>(saved) : std::nullopt;
  const struct {
    const char* tmpdir;  // nullptr: unset
    const char* expected;
  } cases[] = {{"/scratch", "/scratch"}, {"", "/tmp"}, {nullptr, "/tmp"}};
  for (const auto& c : cases) {
    if (c.tmpdir != nullptr) {
      ::setenv("TMPDIR", c.tmpdir, 1);
    } else {
      ::unsetenv("TMPDIR");
    }
    EXPECT_EQ(TemporaryFolder(), c.expected) << (c.tmpdir != nullptr ? c.tmpdir : "unset");
  }
  if (kept) {
    ::setenv("TMPDIR", kept->c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

}  // namespace
}  // namespace corvamap
