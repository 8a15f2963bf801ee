#pragma once

#include <cstdint>
#include <string>

namespace corvamap {

enum TDataType : std::uint8_t { dtByte = 0, dtInteger = 1, dtReal = 2 };

// What the engine knows about the conversion in hand, shared with the shell.
// One instance lives for the whole run; it starts zero and is never reset,
// so each field keeps its value until something writes it again.
struct TConversionJob {
  std::string InputBase;   // input path without extension
  std::string OutputPath;  // grid file to write
  double ValueMin = 0;
  double ValueMax = 0;
  std::int32_t Columns = 0;
  std::int32_t Rows = 0;
  std::int32_t Contract = 0;  // keep every Contract-th row and column
  TDataType DataType = dtByte;
  bool IsAscii = false;
  double XMin = 0;
  double XMax = 0;
  double YMin = 0;
  double YMax = 0;
};

extern TConversionJob ConversionJob;

}  // namespace corvamap
