/*
 * Decodes the run-length pairs of a packed image and builds the marks that let a later reader
 * start decoding in mid-stream. TPackedPairs moves a buffer over the file, TPackedRuns checks each
 * pair it gets from there against the cells still due, and IndexPackedImage drives TPackedRuns
 * from the first pair to the last cell, noting where runs begin.
 */
#include "engine/reading/packed_image.h"

#include <algorithm>
#include <utility>

#include "engine/base/cancel.h"
#include "engine/base/errors.h"

namespace corvamap {

namespace {

constexpr std::size_t kBufferBytes = std::size_t{1} << 15;
// A step back out of the buffer reads mostly before the pair, as the body
// asks for rows bottom first.
constexpr std::int64_t kBackRoom = std::int64_t{kBufferBytes} * 3 / 4;

// Pairs read between looks at a cancel or stop request.
constexpr std::int64_t kPairsBetweenChecks = std::int64_t{1} << 20;

constexpr std::int64_t kLeastStep = 1024;
constexpr std::int64_t kMostMarks = std::int64_t{1} << 18;

// Rounds the division up, so the marks never outnumber kMostMarks: 268435456 cells still give a
// step of 1024, one cell more gives 1025.
std::int64_t StepFor(std::int64_t cells) {
  return std::max(kLeastStep, (cells + kMostMarks - 1) / kMostMarks);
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
  // Going back to offset 100000 fills from 75424, which leaves 24576 bytes before the pair and
  // 8192 from it on. Fill sets at_ to 0, so at_ is set again afterwards.
  Fill(offset < bufferOffset_ ? std::max<std::int64_t>(0, offset - kBackRoom) : offset);
  at_ = static_cast<std::size_t>(offset - bufferOffset_);
}

bool TPackedPairs::Fill(std::int64_t start) {
  bufferOffset_ = start;
  at_ = 0;
  filled_ = image_->ReadUpTo(start, buffer_.data(), buffer_.size());
  // Next refills from the offset of the pair itself, so a pair cut by the buffer's end is read
  // again whole; only the end of the image leaves less than one.
  return filled_ >= static_cast<std::size_t>(form_.PairBytes());
}

TPackedRuns::TPackedRuns(const TBinaryImage& image, std::string path, std::int64_t cells,
                         const TPackedForm& form)
    : pairs_(image, form), path_(std::move(path)), cells_(cells) {
  pairs_.Seek(0);
}

void TPackedRuns::RaiseBadStream(const std::string& problem) const {
  throw EConvertError("The packed image " + path_ + " " + problem);
}

bool TPackedRuns::Next(TPackedRun& run, std::int64_t& offset) {
  if (cell_ >= cells_) return false;
  offset = pairs_.Offset();
  if (!pairs_.Next(run)) {
    RaiseBadStream("ends after " + std::to_string(cell_) + " of its " + std::to_string(cells_) +
                   " cells");
  }
  if (run.count == 0) RaiseBadStream("has a run of 0 cells at byte " + std::to_string(offset));
  if (run.count > cells_ - cell_) {
    RaiseBadStream("has a run past its last cell at byte " + std::to_string(offset));
  }
  cell_ += run.count;
  return true;
}

std::optional<TPackedIndex> IndexPackedImage(const TBinaryImage& image, const std::string& path,
                                             std::int64_t cells, const TPackedForm& form,
                                             const TProceed& proceed) {
  TPackedIndex index{StepFor(cells), {}};
  TPackedRuns runs(image, path, cells, form);
  TPackedRun run{};
  std::int64_t offset = 0;
  for (std::int64_t pairsRead = 1;; ++pairsRead) {
    if (pairsRead % kPairsBetweenChecks == 0 &&
        !proceed(static_cast<double>(runs.Cell()) / static_cast<double>(cells))) {
      return std::nullopt;
    }
    // Taken before Next, which moves Cell() past the run.
    const std::int64_t cell = runs.Cell();
    if (!runs.Next(run, offset)) break;
    const auto step = index.step;
    // A long run can hold several multiples of the step: 3000 cells from cell 0 at step 1024 get
    // three equal marks, for cells 0, 1024 and 2048. A run that holds none adds no mark.
    while (static_cast<std::int64_t>(index.marks.size()) * step < cell + run.count) {
      index.marks.push_back({offset, cell});
    }
  }
  return index;
}

TPackedIndex IndexPackedImage(const TBinaryImage& image, const std::string& path,
                              std::int64_t cells, const TPackedForm& form) {
  return *IndexPackedImage(image, path, cells, form, [](double) {
    CheckCancel();
    return true;
  });
}

}  // namespace corvamap
