/*
 * Checks how RunReportingErrors turns an exception thrown by an action into one message box and a
 * false result, and that an action which ends normally gives true and no box.
 */
#include "engine/base/report_errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "engine/base/errors.h"
#include "test_support.h"

namespace corvamap {
namespace {

TEST(RunReportingErrors, ARaisedErrorEndsTheActionAndIsReportedOnce) {
  const struct {
    const char* name;
    std::function<void()> raise;
    // The error's own message with a full stop added.
    const char* report;
  } cases[] = {
      {"I/O error", [] { throw EInOutError(104); }, "I/O error 104."},
      {"conversion error", [] { throw EConvertError("'x' is not a valid floating point value"); },
       "'x' is not a valid floating point value."},
      {"memory", [] { throw std::bad_alloc(); }, "Out of memory."},
  };
  for (const auto& c : cases) {
    // A new recorder for each case, so the count below covers one action.
    testing::TBoxRecorder boxes;
    bool after = false;
    EXPECT_FALSE(RunReportingErrors([&] {
      c.raise();
      after = true;
    })) << c.name;
    EXPECT_FALSE(after) << c.name;
    // An assertion, since the lines below index the first box.
    ASSERT_EQ(boxes.Boxes().size(), 1u) << c.name;
    EXPECT_EQ(boxes.Boxes()[0].Text, c.report) << c.name;
    EXPECT_EQ(boxes.Boxes()[0].Caption, kApplicationTitle) << c.name;
    EXPECT_EQ(boxes.Boxes()[0].Icon, TBoxIcon::Stop) << c.name;
  }
}

TEST(RunReportingErrors, AnActionThatEndsReportsNothing) {
  testing::TBoxRecorder boxes;
  bool ran = false;
  EXPECT_TRUE(RunReportingErrors([&] { ran = true; }));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
}  // namespace corvamap
