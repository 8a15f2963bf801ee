#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/writing/cell_range.h"

namespace corvamap {

// The most cells a preview may draw each way.
struct TPreviewRoom {
  std::int32_t Columns;
  std::int32_t Rows;
};

// How the window stops a preview and hears how far it has come. A
// conversion on another thread has the process-wide cancel and progress;
// a preview never touches them.
struct TPreviewControl {
  std::stop_token Stop;                           // a new choice stops a preview in progress
  std::function<void(double fraction)> Progress;  // may be empty
};

// The kept cells as the grid will hold them, every Step-th each way.
struct TImagePreview {
  std::int32_t Columns = 0;  // cells drawn each way
  std::int32_t Rows = 0;
  std::int64_t Step = 1;  // every Step-th kept cell is drawn, each way
  // Columns x Rows, the first image row first (the grid file stores the
  // bottom row first), each left to right; a blank cell holds kBlankValue,
  // as the grid does.
  std::vector<float> Cells;
};

// A header or image that is no regular file gets no preview: reading a
// named pipe would take the bytes its conversion needs.
class ENoPreview : public EConvertError {
 public:
  using EConvertError::EConvertError;
};

// Samples the kept cells of the job's image, the job as after its header
// was read and with its contraction: a binary image by reading only the
// drawn cells, a packed or ASCII image in one pass front to back with
// progress; memory bounded either way. None when stopped. An image that
// cannot be read or is short raises what its conversion raises; a header or
// image that is not a regular file raises ENoPreview, unopened. Safe on any
// thread, beside a conversion.
std::optional<TImagePreview> SampleImagePreview(const TConversionJob& job, TPreviewRoom room,
                                                const TPreviewControl& control);

// The range of the kept cells the conversion writes in the grid header
// when it takes the range from the cells (KeptCellRange), bit for bit: the
// blank ones, NaN and infinities left out. None when stopped, asked between
// blocks. Raises and refuses as SampleImagePreview does.
std::optional<TValueRange> KeptCellsRange(const TConversionJob& job,
                                          const TPreviewControl& control);

}  // namespace corvamap
