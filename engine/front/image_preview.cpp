/*
 * Samples an image for a reduced picture, or finds the range of its kept cells, without writing a
 * grid. Both entry points check the shape, refuse irregular files, open the image and then branch
 * on ASCII, packed or plain binary. For the two binary kinds the data type selects the cell type
 * with which the readers are instantiated. The caller's control travels down as one function that
 * reports progress and answers whether to go on; a stop comes back up as an empty result.
 */
#include "engine/front/image_preview.h"

#include <string>
#include <utility>

#include "engine/base/file_kind.h"
#include "engine/base/image_files.h"
#include "engine/base/in_out_result.h"
#include "engine/front/ascii_kept_range.h"
#include "engine/front/binary_preview.h"
#include "engine/front/grid_body.h"
#include "engine/front/preview_grid.h"
#include "engine/front/streamed_preview.h"
#include "engine/reading/binary_image.h"
#include "engine/reading/binary_image_cells.h"
#include "engine/reading/packed_image.h"
#include "engine/reading/packed_image_cells.h"
#include "engine/reading/text_file.h"

namespace corvamap {

namespace {

// The returned function refers to `control`, which must outlive it. The stop is asked before
// progress is reported, so a stopped preview reports nothing further.
TProceed ProceedOf(const TPreviewControl& control) {
  return [&control](double fraction) {
    if (control.Stop.stop_requested()) return false;
    if (control.Progress) control.Progress(fraction);
    return true;
  };
}

// Progress from `from` to `to` of the whole for one part of the work.
TProceed PartOf(const TProceed& whole, double from, double to) {
  // From 0.5 to 1, a part that is half done reports 0.5 + 0.5 * 0.5 = 0.75. `whole` is held by
  // reference and must outlive the part.
  return [&whole, from, to](double fraction) { return whole(from + (to - from) * fraction); };
}

void RefuseUnlessRegular(const std::string& path) {
  if (const auto kind = NotRegularFileKind(path)) {
    throw ENoPreview("No preview of " + path + ": it is " + *kind);
  }
}

// The image's path, its header and it refused when either is no regular
// file, before anything is opened.
std::string PreviewedImage(const TConversionJob& job) {
  RefuseUnlessRegular(HeaderPath(job));
  std::string image = ImagePath(job);
  RefuseUnlessRegular(image);
  return image;
}

// The contraction is a divisor when the kept columns and rows are counted, so it must be at least
// 1. Zero columns or rows pass and give a preview without cells.
TGridShape CheckedShape(const TConversionJob& job) {
  if (job.Columns < 0 || job.Rows < 0 || job.Contract < 1) throw ERangeError();
  return {job.Columns, job.Rows, job.Contract};
}

// The image open as its conversion opens it, a failure kept for its reads.
void Open(TBinaryImage& image, const std::string& path) {
  image.OpenToRead(path);
  // Takes the pending I/O error of a failed open, so that it does not surface in later, unrelated
  // work.
  IOResult();
}

void Open(TTextFile& image, const std::string& path) {
  image.OpenToRead(path);
  IOResult();
}

// Asked before sampling: a preview reads only the drawn cells, so a file cut short between or
// after them could otherwise pass unnoticed.
template <typename Cell>
void RequireCells(TBinaryImage& image, const TGridShape& shape) {
  if (shape.Cells() > 0) image.RequireRecords(shape.Cells(), std::int64_t{sizeof(Cell)});
}

// Calls `use` with a value of the job's cell type.
template <typename Use>
auto WithBinaryCell(const TConversionJob& job, Use use) {
  // The value given to `use` only carries its type. Every branch must return the same type,
  // because `auto` deduces a single one.
  switch (job.DataType) {
    case dtByte:
      return use(std::uint8_t{});
    case dtInteger:
      return use(std::int16_t{});
    case dtReal:
      break;
  }
  return use(float{});
}

// The same for a packed image, which holds no real cells.
template <typename Use>
auto WithPackedCell(const TConversionJob& job, Use use) {
  switch (job.DataType) {
    case dtByte:
      return use(std::uint8_t{});
    case dtInteger:
      return use(std::int16_t{});
    case dtReal:
      break;
  }
  throw EConvertError("packed binary real images are not supported");
}

// ASCII is tested first, so neither the packed flag nor the data type matters for such an image:
// its cells are read as float.
std::optional<std::vector<float>> SampledCells(const TConversionJob& job, const TPreviewGrid& grid,
                                               const TProceed& proceed) {
  const std::string path = PreviewedImage(job);
  if (job.IsAscii) {
    TTextFile image;
    Open(image, path);
    return SampleAsciiImage(image, grid, job.BlankValue, proceed);
  }
  TBinaryImage image;
  Open(image, path);
  if (job.IsPacked) {
    return WithPackedCell(job, [&]<typename Cell>(Cell) {
      return SamplePackedImage<Cell>(image, path, grid, job.BigEndian, job.BlankValue, proceed);
    });
  }
  return WithBinaryCell(job, [&]<typename Cell>(Cell) {
    RequireCells<Cell>(image, grid.shape);
    return SampleBinaryImage<Cell>(image, grid, job.BigEndian, job.BlankValue, proceed);
  });
}

// Takes two passes: the first indexes the packed data, the second takes the range through that
// index. Each fills half of the progress, so the caller sees one rise from 0 to 1.
template <typename Cell>
std::optional<TValueRange> PackedRange(const TConversionJob& job, const TBinaryImage& image,
                                       const std::string& path, const TGridShape& shape,
                                       const TProceed& proceed) {
  const std::optional<TPackedIndex> index = IndexPackedImage(
      image, path, shape.Cells(), {sizeof(Cell) == 2, job.BigEndian}, PartOf(proceed, 0, 0.5));
  if (!index) return std::nullopt;
  return KeptCellRange(TPackedImageCells<Cell>(shape, image, *index, job.BigEndian), job.BlankValue,
                       PartOf(proceed, 0.5, 1));
}

}  // namespace

std::optional<TImagePreview> SampleImagePreview(const TConversionJob& job, TPreviewRoom room,
                                                const TPreviewControl& control) {
  const TPreviewGrid grid = PreviewGridOf(CheckedShape(job), room.Columns, room.Rows);
  std::optional<std::vector<float>> cells = SampledCells(job, grid, ProceedOf(control));
  if (!cells) return std::nullopt;
  // Narrowing loses nothing: the step is chosen so that the drawn columns and rows never exceed
  // the room, or 1 when the room is smaller.
  return TImagePreview{static_cast<std::int32_t>(grid.columns),
                       static_cast<std::int32_t>(grid.rows), grid.step, std::move(*cells)};
}

// Works on the kept cells themselves, not on the drawn ones, so the range does not depend on the
// preview's step or room.
std::optional<TValueRange> KeptCellsRange(const TConversionJob& job,
                                          const TPreviewControl& control) {
  const TGridShape shape = CheckedShape(job);
  const TProceed proceed = ProceedOf(control);
  const std::string path = PreviewedImage(job);
  if (job.IsAscii) {
    TTextFile image;
    Open(image, path);
    return AsciiKeptRange(image, shape, job.BlankValue, proceed);
  }
  TBinaryImage image;
  Open(image, path);
  if (job.IsPacked) {
    return WithPackedCell(job, [&]<typename Cell>(Cell) {
      return PackedRange<Cell>(job, image, path, shape, proceed);
    });
  }
  return WithBinaryCell(job, [&]<typename Cell>(Cell) {
    RequireCells<Cell>(image, shape);
    return KeptCellRange(TBinaryImageCells<Cell>(shape, image, job.BigEndian), job.BlankValue,
                         proceed);
  });
}

}  // namespace corvamap
