/*
 * Ties each header label to its name for messages and to the folded spellings accepted on reading.
 * One table serves both ways: LabelName indexes it by the enum value, LabelOf searches its
 * spellings.
 */
#include "engine/reading/rdc_labels.h"

#include <array>

namespace corvamap {

namespace {

struct TLabelSpellings {
  TRdcLabel label;
  const char* name;                      // as IDRISI writes it
  std::array<const char*, 2> spellings;  // folded; nullptr ends the list
};

// One model turned the apostrophe of "def'n" and "pos'n" into an n.
constexpr std::array<TLabelSpellings, 14> kLabels{{
    {TRdcLabel::DataType, "data type", {"datatype", nullptr}},
    {TRdcLabel::FileType, "file type", {"filetype", nullptr}},
    {TRdcLabel::Columns, "columns", {"columns", nullptr}},
    {TRdcLabel::Rows, "rows", {"rows", nullptr}},
    {TRdcLabel::MinX, "min. X", {"minx", nullptr}},
    {TRdcLabel::MaxX, "max. X", {"maxx", nullptr}},
    {TRdcLabel::MinY, "min. Y", {"miny", nullptr}},
    {TRdcLabel::MaxY, "max. Y", {"maxy", nullptr}},
    {TRdcLabel::MinValue, "min. value", {"minvalue", nullptr}},
    {TRdcLabel::MaxValue, "max. value", {"maxvalue", nullptr}},
    {TRdcLabel::FlagValue, "flag value", {"flagvalue", nullptr}},
    {TRdcLabel::FlagDefinition, "flag def'n", {"flagdefn", "flagdefnn"}},
    {TRdcLabel::ByteOrder, "byteorder", {"byteorder", nullptr}},
    {TRdcLabel::ReferenceSystem, "ref. system", {"refsystem", nullptr}},
}};

}  // namespace

const char* LabelName(TRdcLabel label) {
  // The entries must stand in the order of TRdcLabel: Columns has the value 2 and takes the third
  // entry. A misplaced entry would give messages the wrong name, though LabelOf would still work.
  return kLabels[static_cast<std::size_t>(label)].name;
}

std::optional<TRdcLabel> LabelOf(std::string_view folded) {
  for (const TLabelSpellings& entry : kLabels) {
    for (const char* spelling : entry.spellings) {
      // The null test comes first, as a null pointer cannot be compared as a string.
      if (spelling != nullptr && folded == spelling) return entry.label;
    }
  }
  return std::nullopt;
}

}  // namespace corvamap
