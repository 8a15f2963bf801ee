#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/companion_file.h"
#include "engine/base/data_type.h"
#include "engine/base/grid_format.h"
#include "engine/base/image_layout.h"
#include "engine/base/name_case.h"

namespace corvamap {

// What the engine knows about one conversion: what the caller chose and what
// the image's header says. A value the caller holds and passes down: the
// window keeps one for its whole life (each field keeps its value until
// something writes it again), each command-line run makes its own.
struct TConversionJob {
  std::string ImageName;        // the image as named on the command line, for messages
  std::string InputBase;        // input path without extension
  std::string OutputPath;       // grid file to write
  bool OutputToStdout = false;  // the grid goes to standard output instead
  double ValueMin = 0;
  double ValueMax = 0;
  std::int32_t Columns = 0;
  std::int32_t Rows = 0;
  std::int32_t Contract = 0;  // keep every Contract-th row and column
  TDataType DataType = dtByte;
  bool IsAscii = false;
  bool IsPacked = false;  // binary cells as run-length pairs (.rdc only)
  double XMin = 0;
  double XMax = 0;
  double YMin = 0;
  double YMax = 0;
  // Choices beyond the old program's; their start values give its grid.
  TImageLayout Layout = ilDocImg;  // which header and image files to read
  TNameCase NameCase = ncLower;    // the case of the name given, for files of several cases
  TGridFormat GridFormat = gfAscii;
  std::optional<double> BlankValue;  // image cells equal to it become blank
  bool RangeFromCells = false;       // value range of the non-blank cells
  bool CellCenters = false;          // limits at the outer kept cells' centres
  bool BigEndian = false;            // 16- and 32-bit cells high byte first
  // The header as read, once: its flag and coordinate system are read from
  // this, never from the file again.
  std::string HeaderText;

  // Put in place with a grid on disk, such as its coordinate system.
  std::vector<TCompanionFile> Companions;
};

}  // namespace corvamap
