#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvamap {

// The labels of a raster documentation file that Corvamap reads.
enum class TRdcLabel : std::uint8_t {
  DataType,
  FileType,
  Columns,
  Rows,
  MinX,
  MaxX,
  MinY,
  MaxY,
  MinValue,
  MaxValue,
  FlagValue,
  FlagDefinition,
  ByteOrder,
  ReferenceSystem,
};

// The label as IDRISI writes it, for messages.
const char* LabelName(TRdcLabel label);

// The label that a folded label (FoldedLabel) spells, if it is one we read.
std::optional<TRdcLabel> LabelOf(std::string_view folded);

}  // namespace corvamap
