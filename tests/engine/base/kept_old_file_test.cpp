/*
 * Takes TKeptOldFile through a replacement or a removal and then through either end of it. Keep or
 * MoveAside comes first, next the change to the name, and last Restore to undo it or Drop to make
 * it final. The whole folder is compared afterwards, not just the one name.
 */
#include "engine/base/kept_old_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "test_support.h"

namespace corvamap {
namespace {

using testing::ReadFile;
using testing::TTempDir;
using testing::WriteFile;

// Every file in the folder and what it holds: a hidden name left behind shows.
std::map<std::string, std::string> Contents(const TTempDir& dir) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    contents[entry.path().filename().string()] = ReadFile(entry.path().string());
  }
  return contents;
}

enum class TSetAside { Keep, MoveAside };
enum class TEnd { Restore, Drop };

// As a commit does: the old file set aside, a new one renamed over its name
// (none after MoveAside), then the commit taken back or done.
TEST(KeptOldFile, TheNameEndsHoldingTheOldFileOrTheNewOneAndNothingElseIsLeft) {
  using TContents = std::map<std::string, std::string>;
  // Keep also succeeds on a free name, and Restore must then delete the new file: that case
  // expects an empty folder. Drop after MoveAside leaves an empty folder as well, since nothing
  // took the name.
  const struct {
    const char* name;
    bool existed;
    TSetAside setAside;
    TEnd end;
    TContents expected;
  } cases[] = {
      {"kept, taken back", true, TSetAside::Keep, TEnd::Restore, {{"grid", "old"}}},
      {"kept, done", true, TSetAside::Keep, TEnd::Drop, {{"grid", "new"}}},
      {"free name, taken back", false, TSetAside::Keep, TEnd::Restore, {}},
      {"free name, done", false, TSetAside::Keep, TEnd::Drop, {{"grid", "new"}}},
      {"moved aside, taken back", true, TSetAside::MoveAside, TEnd::Restore, {{"grid", "old"}}},
      {"moved aside, done", true, TSetAside::MoveAside, TEnd::Drop, {}},
  };
  for (const auto& c : cases) {
    const TTempDir dir;
    if (c.existed) WriteFile(dir / "grid", "old");
    // Declared after the folder, so it is destroyed first, while the folder is still there.
    TKeptOldFile old;
    if (c.setAside == TSetAside::Keep) {
      ASSERT_TRUE(old.Keep(dir.Path().string(), "grid")) << c.name;
      WriteFile(dir / "new", "new");
      // The rename swaps the directory entry and leaves the old file's bytes alone; writing
      // straight into "grid" would change the old file itself.
      std::filesystem::rename(dir / "new", dir / "grid");
    } else {
      ASSERT_TRUE(old.MoveAside(dir.Path().string(), "grid")) << c.name;
      // The name must be free at once, before the end is chosen.
      EXPECT_FALSE(std::filesystem::exists(dir / "grid")) << c.name;
    }
    if (c.end == TEnd::Restore) {
      old.Restore();
    } else {
      old.Drop();
    }
    EXPECT_EQ(Contents(dir), c.expected) << c.name;
  }
}

TEST(KeptOldFile, AMissingFolderIsAFailureWithItsErrno) {
  const TTempDir dir;
  TKeptOldFile old;
  // A missing file is accepted by Keep, as the free name cases show, but a missing folder is not.
  EXPECT_FALSE(old.Keep(dir / "missing", "grid"));
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
}  // namespace corvamap
