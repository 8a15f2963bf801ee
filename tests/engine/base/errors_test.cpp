#include "engine/base/errors.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "engine/base/in_out_result.h"

namespace corvamap {
namespace {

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

TEST(InOutCodeFromErrno, MapsPlatformErrorsToTheEngineCodes) {
  const struct {
    int err;
    FileAccess access;
    int code;
  } cases[] = {
      {ENOENT, FileAccess::OpenToRead, 2},  {ENOENT, FileAccess::Create, 3},
      {ENOTDIR, FileAccess::Create, 3},     {ENAMETOOLONG, FileAccess::OpenToRead, 3},
      {EINVAL, FileAccess::Create, 3},      {EMFILE, FileAccess::OpenToRead, 4},
      {ENFILE, FileAccess::Create, 4},      {EACCES, FileAccess::Create, 5},
      {EPERM, FileAccess::Create, 5},       {EROFS, FileAccess::Create, 5},
      {EISDIR, FileAccess::Create, 5},      {ETXTBSY, FileAccess::Create, 5},
      {ENOSPC, FileAccess::ReadWrite, 101}, {EDQUOT, FileAccess::ReadWrite, 101},
      {EIO, FileAccess::ReadWrite, EIO},
  };
  for (const auto& c : cases) EXPECT_EQ(InOutCodeFromErrno(c.err, c.access), c.code) << c.err;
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
