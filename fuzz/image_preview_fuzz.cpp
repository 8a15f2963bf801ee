// libFuzzer target: the window's preview of any header and image. The
// input's first two bytes make the choices: byte 0 bit 0 the newer layout,
// bits 1-2 the contraction less one, bits 3-7 the room each way less one;
// byte 1 bit 0 a blank of 0. Its bytes up to the next NUL are the header,
// the rest the image. The header is read as the window reads it; then the
// preview must draw no more than the room, every kept cell's Step-th, and
// the range must be ordered, of finite values or the blanking value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/base/image_layout.h"
#include "engine/base/in_out_result.h"
#include "engine/front/image_header.h"
#include "engine/front/image_preview.h"
#include "fuzz_support.h"

namespace {

using corvamap::fuzzing::Fail;
using corvamap::fuzzing::RecordedBoxes;

constexpr std::size_t kChoiceBytes = 2;
// Cells a pass may cover: an ASCII or packed pass reads them all.
constexpr std::int64_t kMostCells = std::int64_t{1} << 20;

const corvamap::fuzzing::TFuzzFolder folder("image_preview");

void CheckPreview(const corvamap::TImagePreview& preview, const corvamap::TConversionJob& job,
                  std::int32_t room) {
  if (preview.Columns > room || preview.Rows > room) Fail("a preview larger than its room");
  if (preview.Step < 1) Fail("a step below one");
  const std::int64_t keptColumns = job.Columns / job.Contract, keptRows = job.Rows / job.Contract;
  if (preview.Columns != (keptColumns + preview.Step - 1) / preview.Step ||
      preview.Rows != (keptRows + preview.Step - 1) / preview.Step) {
    Fail("drawn cells are not every Step-th kept cell");
  }
  if (std::ssize(preview.Cells) != std::int64_t{preview.Columns} * preview.Rows) {
    Fail("a preview's cells are not Columns x Rows");
  }
}

void CheckRange(const corvamap::TValueRange& range) {
  if (!(range.low <= range.high) || std::isinf(range.low) || std::isinf(range.high)) {
    Fail("a range out of order or infinite");
  }
}

void Preview(const corvamap::TConversionJob& job, std::int32_t room) {
  const corvamap::TPreviewControl control;
  try {
    if (const auto preview = corvamap::SampleImagePreview(job, {room, room}, control)) {
      CheckPreview(*preview, job, room);
    } else {
      Fail("a preview stopped that nobody stopped");
    }
    if (const auto range = corvamap::KeptCellsRange(job, control)) CheckRange(*range);
  } catch (const corvamap::Exception&) {
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kChoiceBytes) return 0;
  RecordedBoxes().clear();
  const auto layout = (data[0] & 1) != 0 ? corvamap::ilRdcRst : corvamap::ilDocImg;
  folder.WriteImage("image", layout, data + kChoiceBytes, data + size);

  corvamap::TConversionJob job;
  job.InputBase = folder.Path("image");
  job.Layout = layout;
  try {
    if (!corvamap::ReadImageHeader(job)) return 0;  // the window shows no image
  } catch (const corvamap::Exception&) {
    return 0;
  }
  corvamap::IOResult();
  job.Contract = 1 + ((data[0] >> 1) & 3);
  if ((data[1] & 1) != 0) job.BlankValue = 0;
  if (std::int64_t{job.Columns} * job.Rows > kMostCells) return 0;
  Preview(job, 1 + (data[0] >> 3));
  return 0;
}
