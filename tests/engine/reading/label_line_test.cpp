/*
 * Checks how one header line is split into a folded label and a trimmed value. The cut is at the
 * first colon or equals sign; the label then loses its case, blanks, dots and quote marks, so
 * different spellings compare equal. A line without a separator gives no result, which is not the
 * same as an empty label.
 */
#include "engine/reading/label_line.h"

#include <gtest/gtest.h>

#include <string>

namespace corvamap {
namespace {

// The spellings writers of .rdc and .ref files leave, and the label and
// value each comes to; labels equal here are one label to both readers.
TEST(LabelLineTest, ReadsEachWritersSpellingOfALine) {
  // Later separators belong to the value: "a = b : c" gives label "a" and value "b : c". Hyphens
  // and digits stay in a label.
  const struct {
    const char* line;
    const char* label;  // folded
    const char* value;
  } cases[] = {
      {"ref. system : plane", "refsystem", "plane"},
      {"ref.system : plane", "refsystem", "plane"},
      {"Ref.System=plane", "refsystem", "plane"},
      {"REF SYSTEM\t:\tplane ", "refsystem", "plane"},
      {"flag def'n  : none", "flagdefn", "none"},
      {"flag def`n  : none", "flagdefn", "none"},
      {"min. X      : -1.5", "minx", "-1.5"},
      {"  columns: 512\r", "columns", "512"},
      {"rows : 4\x1a", "rows", "4"},
      {"delta WGS84 : 1 2 3", "deltawgs84", "1 2 3"},
      {"major s-ax  : 6378137", "majors-ax", "6378137"},
      {"title : a = b : c", "title", "a = b : c"},
      {"a = b : c", "a", "b : c"},
      {"legend cats :", "legendcats", ""},
      {":   ", "", ""},
  };
  for (const auto& c : cases) {
    const std::optional<TLabelLine> read = ReadLabelLine(c.line);
    // Must stop the test on failure, as the lines below dereference the result.
    ASSERT_TRUE(read) << c.line;
    EXPECT_EQ(read->label, c.label) << c.line;
    EXPECT_EQ(read->value, c.value) << c.line;
  }
}

TEST(LabelLineTest, ALineWithoutSeparatorHasNoLabel) {
  for (const char* line : {"", "columns 512", "\x1a", "ref. system plane"}) {
    EXPECT_FALSE(ReadLabelLine(line)) << line;
  }
}

TEST(LabelLineTest, TrimsBlanksAtTheEndsOnly) {
  const struct {
    const char* text;
    const char* trimmed;
  } cases[] = {
      {" \t a b \t ", "a b"},
      {"\r\nline\r\n", "line"},
      {"text\x1a", "text"},
      {"\x1a\r\n", ""},
      {"", ""},
      {"a\tb", "a\tb"},
  };
  for (const auto& c : cases) EXPECT_EQ(Trimmed(c.text), c.trimmed) << c.text;
}

}  // namespace
}  // namespace corvamap
