/*
 * Compares two ways of opening an existing file for writing, and checks that MayWrite tells
 * whether a path can be written without changing what it holds.
 */
#include "engine/base/open_to_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "test_support.h"

namespace corvamap {
namespace {

using testing::ReadFile;
using testing::TTempDir;
using testing::WriteFile;

TEST(OpenToWrite, OnlyTheOpeningThatCutsChangesTheFileBeforeItIsWritten) {
  const struct {
    const char* name;
    TFileDescriptor (*open)(const std::string&);
    const char* opened;
    const char* written;
  } cases[] = {
      {"cut", OpenToWrite, "", "new"},
      {"into", OpenToWriteInto, "old grid", "new grid"},
  };
  for (const auto& c : cases) {
    const TTempDir dir;
    WriteFile(dir / "grid", "old grid");
    TFileDescriptor file = c.open(dir / "grid");
    ASSERT_TRUE(file.IsOpen()) << c.name;
    // Read back by name while the descriptor is still open, which shows the effect of opening
    // alone.
    EXPECT_EQ(ReadFile(dir / "grid"), c.opened) << c.name;
    // Three bytes written at the start turn "old grid" into "new grid"; in the file that was cut
    // they are all there is.
    ASSERT_EQ(::write(file.Get(), "new", 3), 3) << c.name;
    file.Close();
    EXPECT_EQ(ReadFile(dir / "grid"), c.written) << c.name;
  }
}

// A pipe with no reader is reported at once, not waited on.
TEST(OpenToWrite, MayWriteLeavesTheFileAsItIsAndNeverWaits) {
  const struct {
    const char* name;
    bool expected;
    int error;
  } cases[] = {
      {"grid", true, 0},
      {"pipe", false, ENXIO},
      {"missing", false, ENOENT},
  };
  const TTempDir dir;
  WriteFile(dir / "grid", "old grid");
  // Opening a pipe without a reader for writing fails with ENXIO only in non-blocking mode; a
  // blocking open would hang the test.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  for (const auto& c : cases) {
    errno = 0;
    EXPECT_EQ(MayWrite(dir / c.name), c.expected) << c.name;
    // errno has a meaning only after a failure, so it is not looked at when writing is possible.
    if (!c.expected) {
      EXPECT_EQ(errno, c.error) << c.name;
    }
  }
  EXPECT_EQ(ReadFile(dir / "grid"), "old grid");
}

}  // namespace
}  // namespace corvamap
