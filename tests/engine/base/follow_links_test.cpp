/*
 * Makes symbolic links in temporary folders and checks the path FollowLinks returns for them.
 * Results are compared as text, so the spelling of the path counts and not just the file it names.
 */
#include "engine/base/follow_links.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"

namespace corvamap {
namespace {

using testing::TTempDir;
using testing::WriteFile;

// Links are made as written: a relative one is read from the link's folder.
TEST(FollowLinks, EndsAtTheFileTheLinksLeadToWhetherItExistsOrNot) {
  // A relative target takes the place of the link's own name and keeps its folder: "sub/link"
  // holding "../grid" gives "sub/../grid", with the dots left in. In the chain, "first" leads to
  // "second" and that one to "sub/grid".
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // name, what it holds
    const char* path;
    const char* expected;
  } cases[] = {
      {"not a link", {}, "grid", "grid"},
      {"missing file", {}, "new", "new"},
      {"relative into a folder", {{"link", "sub/grid"}}, "link", "sub/grid"},
      {"relative from a folder", {{"sub/link", "../grid"}}, "sub/link", "sub/../grid"},
      {"chain", {{"first", "second"}, {"second", "sub/grid"}}, "first", "sub/grid"},
      {"dangling", {{"link", "sub/new"}}, "link", "sub/new"},
  };
  for (const auto& c : cases) {
    const TTempDir dir;
    std::filesystem::create_directory(dir.Path() / "sub");
    WriteFile(dir / "grid", "cells");
    WriteFile(dir / "sub/grid", "cells");
    // Only the link's name gets the folder in front; with it on the target too, every case would
    // test absolute links.
    for (const auto& [name, target] : c.links) std::filesystem::create_symlink(target, dir / name);
    EXPECT_EQ(FollowLinks(dir / c.path), dir / c.expected) << c.name;
  }
}

TEST(FollowLinks, AnAbsoluteLinkIsTakenAsItIs) {
  const TTempDir dir;
  const TTempDir other;
  std::filesystem::create_symlink(other / "grid", dir / "link");
  EXPECT_EQ(FollowLinks(dir / "link"), other / "grid");
}

// Opening the path reports the loop; following it must only end.
TEST(FollowLinks, ALoopEnds) {
  const TTempDir dir;
  std::filesystem::create_symlink("b", dir / "a");
  std::filesystem::create_symlink("a", dir / "b");
  const std::string followed = FollowLinks(dir / "a");
  // Either name will do, since the two links lead to each other and the place where following
  // stops is left open.
  EXPECT_TRUE(followed == dir / "a" || followed == dir / "b") << followed;
}

}  // namespace
}  // namespace corvamap
