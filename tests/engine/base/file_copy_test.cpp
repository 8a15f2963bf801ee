/*
 * Runs CopyOver between two open descriptors and checks that the target is rewritten in place. A
 * second hard link, the inode number and the mode show together that no new file took the target's
 * name.
 */
#include "engine/base/file_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/base/file_descriptor.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::ReadFile;
using testing::TTempDir;
using testing::WriteFile;

ino_t InodeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_ino;
}

// The copy goes in chunks of 1 MiB: one larger shows that they join up.
TEST(CopyOver, TheTargetHoldsTheSourceAndStaysTheFileItWas) {
  // 5 << 19 is 2621440 bytes, or 2.5 MiB: two full chunks and a half one, with "end" showing that
  // the tail arrives too.
  const std::string large(std::size_t{5} << 19, 'x');
  const struct {
    const char* name;
    std::string source;
    std::string target;
  } cases[] = {
      {"shorter source cuts the target", "new", "old and longer"},
      {"longer source", "new and longer", "old"},
      {"empty source", "", "old"},
      {"several chunks", large + "end", "old"},
  };
  for (const auto& c : cases) {
    const TTempDir dir;
    WriteFile(dir / "source", c.source);
    WriteFile(dir / "grid", c.target);
    // A second name for the same inode: if a new file were renamed over "grid", "other" would
    // still hold the old text.
    std::filesystem::create_hard_link(dir / "grid", dir / "other");
    ::chmod((dir / "grid").c_str(), 0640);
    const ino_t before = InodeOf(dir / "grid");
    {
      const TFileDescriptor from(::open((dir / "source").c_str(), O_RDONLY | O_CLOEXEC));
      // Opened without O_TRUNC, so cutting is left to CopyOver: "new" over "old and longer" must
      // leave 3 bytes, not 14.
      const TFileDescriptor to(::open((dir / "grid").c_str(), O_WRONLY | O_CLOEXEC));
      ASSERT_TRUE(from.IsOpen() && to.IsOpen()) << c.name;
      EXPECT_TRUE(CopyOver(from.Get(), to.Get())) << c.name;
    }
    // Compared inside EXPECT_TRUE, which keeps a failure from printing megabytes of text.
    EXPECT_TRUE(ReadFile(dir / "other") == c.source) << c.name;
    EXPECT_EQ(InodeOf(dir / "grid"), before) << c.name;
    struct stat info {};
    ASSERT_EQ(::stat((dir / "grid").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u) << c.name;
  }
}

TEST(CopyOver, ATargetNotOpenToWriteIsAFailureWithItsErrno) {
  const TTempDir dir;
  WriteFile(dir / "source", "new");
  WriteFile(dir / "grid", "old");
  const TFileDescriptor from(::open((dir / "source").c_str(), O_RDONLY | O_CLOEXEC));
  const TFileDescriptor to(::open((dir / "grid").c_str(), O_RDONLY | O_CLOEXEC));
  // Cleared first, so that an earlier failure cannot pass for the EBADF expected below.
  errno = 0;
  EXPECT_FALSE(CopyOver(from.Get(), to.Get()));
  EXPECT_EQ(errno, EBADF);
  EXPECT_EQ(ReadFile(dir / "grid"), "old");
}

}  // namespace
}  // namespace corvamap
