/*
 * Checks that a grid which would overwrite its own header or image is refused, with wording that
 * depends on when the check is made. MessageOf sets up a job, runs the check for the given moment
 * and turns the exception into text, so one table covers refusals and accepted names alike.
 */
#include "engine/base/output_guard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

namespace corvamap {
namespace {

using testing::TTempDir;
using testing::WriteFile;

enum class TMoment { Convert, SaveDialog };

// The message the check of `moment` raises for a job converting DIR/dem
// into DIR/grid; empty when it raises none.
std::string MessageOf(TMoment moment, const TTempDir& dir, const std::string& grid) {
  TConversionJob job;
  // The base has no extension: "dem" stands for both "dem.doc" and "dem.img".
  job.InputBase = dir / "dem";
  job.OutputPath = dir / grid;
  try {
    if (moment == TMoment::Convert) {
      CheckOutputIsNotInput(job);
    } else {
      CheckGridNameIsNotInput(job);
    }
  } catch (const EOutputIsInput& error) {
    return error.what();
  }
  return {};
}

TEST(OutputGuardTest, AGridOverAnInputIsRefusedInTheWordsOfTheMoment) {
  // At convert the message gives the grid's full path, in the dialog just its file name. For a
  // link it names the file that would be overwritten: "link.grd" is refused because of "dem.doc".
  const struct {
    const char* name;
    const char* grid;
    const char* linkTo;  // the grid is made a symbolic link to it; nullptr: none
    TMoment moment;
    std::string expected;
  } cases[] = {
      {"image at convert", "dem.img", nullptr, TMoment::Convert,
       "Nothing converted: the grid DIR/dem.img would overwrite the image file DIR/dem.img."},
      {"header at convert", "dem.doc", nullptr, TMoment::Convert,
       "Nothing converted: the grid DIR/dem.doc would overwrite the header file DIR/dem.doc."},
      {"image in the dialog", "dem.img", nullptr, TMoment::SaveDialog,
       "The grid name dem.img cannot be used: it would overwrite the image file DIR/dem.img."},
      {"link to the header in the dialog", "link.grd", "dem.doc", TMoment::SaveDialog,
       "The grid name link.grd cannot be used: it would overwrite the header file DIR/dem.doc."},
      {"new grid at convert", "dem.grd", nullptr, TMoment::Convert, ""},
      {"new grid in the dialog", "dem.grd", nullptr, TMoment::SaveDialog, ""},
  };
  for (const auto& c : cases) {
    const TTempDir dir;
    WriteFile(dir / "dem.doc", "header");
    WriteFile(dir / "dem.img", "cells");
    // A case that needs a link is passed over where the link could not be made.
    if (c.linkTo != nullptr && !dir.MadeSymlink(dir / c.linkTo, dir / c.grid)) continue;
    std::string expected = c.expected;
    // The loop is needed because a convert message holds "DIR/" twice. Joining the folder with an
    // empty name adds the closing slash that the four replaced characters include.
    for (std::size_t at = expected.find("DIR/"); at != std::string::npos;
         at = expected.find("DIR/")) {
      expected.replace(at, 4, (dir.Path() / "").string());
    }
    EXPECT_EQ(MessageOf(c.moment, dir, c.grid), expected) << c.name;
  }
}

}  // namespace
}  // namespace corvamap
