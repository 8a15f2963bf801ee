#include "engine/reading/packed_image.h"

#include <algorithm>

#include "engine/base/cancel.h"
#include "engine/base/errors.h"

namespace corvamap {

namespace {

constexpr std::size_t kBufferBytes = std::size_t{1} << 15;
// A step back out of the buffer reads mostly before the pair, as the body
// asks for rows bottom first.
constexpr std::int64_t kBackRoom = std::int64_t{kBufferBytes} * 3 / 4;

// Pairs read between looks at a cancel request.
constexpr std::int64_t kPairsBetweenCancelChecks = std::int64_t{1} << 20;

constexpr std::int64_t kLeastStep = 1024;
constexpr std::int64_t kMostMarks = std::int64_t{1} << 18;

std::int64_t StepFor(std::int64_t cells) {
  return std::max(kLeastStep, (cells + kMostMarks - 1) / kMostMarks);
}

[[noreturn]] void RaiseBadStream(const std::string& path, const std::string& problem) {
  throw EConvertError("The packed image " + path + " " + problem);
}

}  // namespace

TPackedPairs::TPackedPairs(const TBinaryImage& image, const TPackedForm& form)
    : image_(&image), form_(form), buffer_(kBufferBytes) {}

void TPackedPairs::Seek(std::int64_t offset) {
  const std::int64_t end = bufferOffset_ + static_cast<std::int64_t>(filled_);
  if (offset >= bufferOffset_ && offset < end) {
    at_ = static_cast<std::size_t>(offset - bufferOffset_);
    return;
  }
  Fill(offset < bufferOffset_ ? std::max<std::int64_t>(0, offset - kBackRoom) : offset);
  at_ = static_cast<std::size_t>(offset - bufferOffset_);
}

bool TPackedPairs::Fill(std::int64_t start) {
  bufferOffset_ = start;
  at_ = 0;
  filled_ = image_->ReadUpTo(start, buffer_.data(), buffer_.size());
  return filled_ >= static_cast<std::size_t>(form_.PairBytes());
}

TPackedIndex IndexPackedImage(const TBinaryImage& image, const std::string& path,
                              std::int64_t cells, const TPackedForm& form) {
  TPackedIndex index{StepFor(cells), {}};
  TPackedPairs pairs(image, form);
  pairs.Seek(0);
  TPackedRun run{};
  std::int64_t pairsRead = 0;
  for (std::int64_t cell = 0; cell < cells; cell += run.count) {
    if (++pairsRead % kPairsBetweenCancelChecks == 0) CheckCancel();
    const std::int64_t offset = pairs.Offset();
    if (!pairs.Next(run)) {
      RaiseBadStream(path, "ends after " + std::to_string(cell) + " of its " +
                               std::to_string(cells) + " cells");
    }
    if (run.count == 0) {
      RaiseBadStream(path, "has a run of 0 cells at byte " + std::to_string(offset));
    }
    if (run.count > cells - cell) {
      RaiseBadStream(path, "has a run past its last cell at byte " + std::to_string(offset));
    }
    const auto step = index.step;
    while (static_cast<std::int64_t>(index.marks.size()) * step < cell + run.count) {
      index.marks.push_back({offset, cell});
    }
  }
  return index;
}

}  // namespace corvamap
