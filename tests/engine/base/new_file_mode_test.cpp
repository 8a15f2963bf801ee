#include "engine/base/new_file_mode.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace corvamap {
namespace {

// Reading the umask means setting it: it must be left as it was.
TEST(NewFileMode, IsReadFromTheUmaskAndLeavesItAsItWas) {
  const mode_t before = ::umask(027);
  EXPECT_EQ(NewFileMode(), 0640u);
  EXPECT_EQ(NewFileMode(), 0640u);
  EXPECT_EQ(::umask(before), 027u);
}

}  // namespace
}  // namespace corvamap
