/*
 * Checks the texts of numeric I/O codes, the full stop added to reported messages, and the pending
 * code a failed open leaves behind. SetInOutResult or a failing OpenToRead stores a code; IOResult
 * hands it over and clears it, while CheckInOut raises it as EInOutError. The code outlives the
 * call that set it, so each stored one is fetched or raised before the next case begins.
 */
#include "engine/base/errors.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "engine/base/in_out_result.h"
#include "engine/reading/open_to_read.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TTempDir;
using testing::WriteFile;

TEST(InOutErrorMessage, KnownCodesHaveTheirTextOthersTheirNumber) {
  const struct {
    int code;
    const char* message;
  } cases[] = {
      {2, "File not found"},          {3, "Invalid filename"},          {4, "Too many open files"},
      {5, "File access denied"},      {100, "Read beyond end of file"}, {101, "Disk full"},
      {106, "Invalid numeric input"}, {103, "I/O error 103"},           {104, "I/O error 104"},
      {32, "I/O error 32"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InOutErrorMessage(c.code), c.message) << c.code;
    EXPECT_EQ(EInOutError(c.code).what(), std::string(c.message));
  }
}

// The last character is compared with '.', which is 46 in ASCII: '/' is 47 and gains a full stop,
// '-' is 45 and does not, nor does '.' itself. An empty message stays empty.
TEST(ExceptionReportText, FullStopOnlyAfterACharacterSortingAfterTheDot) {
  const struct {
    const char* message;
    const char* report;
  } cases[] = {
      {"I/O error 104", "I/O error 104."},
      {"Floating point overflow", "Floating point overflow."},
      {"'x' is not a valid floating point value", "'x' is not a valid floating point value."},
      {"already.", "already."},
      {"ends in a dash -", "ends in a dash -"},
      {"ends in a slash/", "ends in a slash/."},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExceptionReportText(c.message), c.report);
}

// Real failures rather than the table: what a user meets when an image
// cannot be opened. A missing file, and the codes of creating and writing,
// are met by the text file and grid conversion tests.
TEST(InOutCodeOfAFailedOpen, NamesTheCauseOrKeepsThePlatformNumber) {
  const TTempDir dir;
  WriteFile(dir / "dem.doc", "header");
  std::filesystem::create_symlink(dir / "loop", dir / "loop");
  // A name of 300 characters is over the 255 that common file systems allow. ELOOP has no code of
  // its own here, so the platform's number comes through unchanged.
  const struct {
    const char* name;
    std::string path;
    int code;
  } cases[] = {
      {"missing folder", dir / "nothere/dem.doc", kFileNotFound},
      {"a file taken for a folder", dir / "dem.doc/dem.doc", kInvalidFilename},
      {"a name too long", dir / std::string(300, 'x'), kInvalidFilename},
      {"a folder", dir.Path().string(), kAccessDenied},
      {"a symbolic link to itself", dir / "loop", ELOOP},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(OpenToRead(c.path).IsOpen()) << c.name;
    EXPECT_EQ(IOResult(), c.code) << c.name;
  }
}

TEST(InOutCodeOfAFailedOpen, NoDescriptorLeftIsTooManyOpenFiles) {
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit none = saved;
  // Only the soft limit drops to 0; the hard one stays, which lets an unprivileged process raise
  // it again.
  none.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
  const bool opened = OpenToRead("/dev/null").IsOpen();
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
  // Checked only after the limit is back, because reporting a failure may itself need a
  // descriptor.
  EXPECT_FALSE(opened);
  EXPECT_EQ(IOResult(), kTooManyOpenFiles);
}

TEST(PendingInOutCode, FetchingOrCheckingClearsIt) {
  SetInOutResult(106);
  EXPECT_EQ(IOResult(), 106);
  EXPECT_EQ(IOResult(), 0);
  SetInOutResult(104);
  try {
    CheckInOut();
    FAIL() << "no error raised";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.ErrorCode, 104);
  }
  EXPECT_NO_THROW(CheckInOut());
}

}  // namespace
}  // namespace corvamap
