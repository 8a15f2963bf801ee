/*
 * Checks that the reference system name comes from what the header reader left in the job, for
 * both header layouts. Each case writes a header into a fresh directory, reads it, then overwrites
 * the file before asking for the name, so a second look at the disk would give "rewritten". A case
 * must also end with no message box and no pending I/O code.
 */
#include "engine/reading/reference_system.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/conversion_job.h"
#include "engine/base/in_out_result.h"
#include "engine/reading/doc_reader.h"
#include "engine/reading/rdc_reader.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TBoxRecorder;
using testing::TDocFile;
using testing::TRdcFile;
using testing::TTempDir;
using testing::WriteFile;

struct TReferenceCase {
  const char* name;
  TImageLayout layout;
  const char* fileName;  // nullptr: no header read
  std::string text;
  const char* expected;
};

// The header as its reader read it, rewritten afterwards: the name comes from
// the one read.
void ReadHeaderThenRewrite(TConversionJob& job, const std::string& path) {
  if (job.Layout == ilRdcRst) {
    ReadRdcFile(job);
  } else {
    ReadDocFile(job);
  }
  // The replacement has the newer layout even over an old header; it only has to differ from what
  // was read.
  WriteFile(path, TRdcFile().Set("ref. system", "rewritten").Text());
}

TEST(ReferenceSystemTest, ReadsTheNameFromEitherHeaderAsReadWithoutAWord) {
  TDocFile utmDoc;
  utmDoc.refSystem = "UTM-30N";
  // " latlong " must lose its outer blanks, and "Ref.System=" must match despite its capitals,
  // missing blank and equals sign.
  const TReferenceCase cases[] = {
      {"old header", ilDocImg, "dem.doc", utmDoc.Text(), "UTM-30N"},
      {"newer header", ilRdcRst, "dem.rdc", TRdcFile().Set("ref. system", " latlong ").Text(),
       "latlong"},
      {"label spelled otherwise", ilRdcRst, "dem.rdc",
       TRdcFile().Remove("ref. system").Text() + "Ref.System=spc83tx1\n", "spc83tx1"},
      {"upper-case extension", ilRdcRst, "dem.RDC", TRdcFile().Set("ref. system", "x").Text(), "x"},
      {"no such line", ilRdcRst, "dem.rdc", TRdcFile().Remove("ref. system").Text(), ""},
      {"after a byte-order mark", ilRdcRst, "dem.rdc",
       "\xEF\xBB\xBFref. system : utm-30n\n" + TRdcFile().Remove("ref. system").Text(), "utm-30n"},
      {"no header read", ilDocImg, nullptr, "", ""},
  };
  for (const TReferenceCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const TTempDir dir;
    TConversionJob job;
    job.InputBase = dir / "dem";
    job.Layout = testCase.layout;
    // Created before the header is read, so that a box raised by the reader counts too.
    const TBoxRecorder boxes;
    if (testCase.fileName != nullptr) {
      WriteFile(dir / testCase.fileName, testCase.text);
      ReadHeaderThenRewrite(job, dir / testCase.fileName);
    }
    EXPECT_EQ(ReadReferenceSystem(job), testCase.expected);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(IOResult(), 0);
  }
}

}  // namespace
}  // namespace corvamap
