/*
 * Each test lets a TDefer leave its scope and then checks what its callable did to a captured
 * local. That local is declared outside the guard's block, so it outlives the guard.
 */
#include "engine/base/defer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace corvamap {
namespace {

TEST(DeferTest, RunsOnceWhenTheScopeEndsNotBefore) {
  int runs = 0;
  {
    const TDefer count([&] { ++runs; });
    EXPECT_EQ(runs, 0);
  }
  EXPECT_EQ(runs, 1);
}

TEST(DeferTest, RunsWhenAnExceptionLeavesTheScope) {
  std::string hook = "default";
  try {
    hook = "the test's";
    // Unwinding from the throw below destroys the guard, and so runs it, before the handler is
    // entered.
    const TDefer restore([&] { hook = "default"; });
    throw std::runtime_error("failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(hook, "default");
}

// Nested changes are undone last first, so each puts back what it found.
TEST(DeferTest, RunsInTheReverseOrderOfTheirScopes) {
  std::string undone;
  {
    const TDefer first([&] { undone += "first"; });
    const TDefer second([&] { undone += "second,"; });
  }
  EXPECT_EQ(undone, "second,first");
}

}  // namespace
}  // namespace corvamap
