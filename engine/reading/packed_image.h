#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/proceed.h"
#include "engine/reading/binary_image.h"

namespace corvamap {

// How a packed binary image stores its run-length pairs, a count then a
// value: a byte each for a byte image, 16 bits each for an integer image.
struct TPackedForm {
  bool wide;       // 16-bit count and value
  bool bigEndian;  // 16-bit words high byte first
  std::int64_t PairBytes() const { return wide ? 4 : 2; }
};

struct TPackedRun {
  std::int64_t count;
  std::int32_t value;
};

// The pairs of a packed image read front to back from any offset, through a
// buffer that also serves short steps back without a read.
class TPackedPairs {
 public:
  TPackedPairs(const TBinaryImage& image, const TPackedForm& form);

  // The next pair is the one at `offset`.
  void Seek(std::int64_t offset);
  // The offset of the next pair.
  std::int64_t Offset() const { return bufferOffset_ + static_cast<std::int64_t>(at_); }

  // False when the image ends before a whole pair.
  bool Next(TPackedRun& run) {
    const auto pairBytes = static_cast<std::size_t>(form_.PairBytes());
    if (at_ + pairBytes > filled_ && !Fill(Offset())) return false;
    const unsigned char* pair = buffer_.data() + at_;
    at_ += pairBytes;
    if (!form_.wide) {
      run = {pair[0], pair[1]};
    } else {
      run = {Word(pair), static_cast<std::int16_t>(Word(pair + 2))};
    }
    return true;
  }

 private:
  std::uint16_t Word(const unsigned char* bytes) const {
    const unsigned low = bytes[form_.bigEndian ? 1 : 0];
    const unsigned high = bytes[form_.bigEndian ? 0 : 1];
    return static_cast<std::uint16_t>(low | high << 8U);
  }
  // Reads the buffer from `start`; false when not a whole pair is left.
  bool Fill(std::int64_t start);

  const TBinaryImage* image_;
  TPackedForm form_;
  std::vector<unsigned char> buffer_;
  std::int64_t bufferOffset_ = 0;
  std::size_t filled_ = 0;
  std::size_t at_ = 0;
};

// The runs of a packed image's first `cells` cells, front to back, each
// checked: a run of 0 cells, a run past the last cell or a stream ending
// before it raises EConvertError naming `path`. Bytes after the last run
// are never read.
class TPackedRuns {
 public:
  TPackedRuns(const TBinaryImage& image, std::string path, std::int64_t cells,
              const TPackedForm& form);

  // The next run, `offset` that of its pair; false after the last cell's.
  bool Next(TPackedRun& run, std::int64_t& offset);
  // The first cell (from 0, top row first) of the next run.
  std::int64_t Cell() const { return cell_; }
  std::int64_t Cells() const { return cells_; }

 private:
  [[noreturn]] void RaiseBadStream(const std::string& problem) const;

  TPackedPairs pairs_;
  std::string path_;
  std::int64_t cells_;
  std::int64_t cell_ = 0;
};

// Where decoding may start: the pair at `offset`, whose run begins at cell
// `firstCell` (from 0, top row first).
struct TPackedMark {
  std::int64_t offset;
  std::int64_t firstCell;
};

// Mark i is that of the run holding cell i * step; the step keeps the index
// small however large the image.
struct TPackedIndex {
  std::int64_t step;
  std::vector<TPackedMark> marks;
};

// Reads the whole stream once through TPackedRuns, before any cell is
// handed, and looks at a cancel request now and then.
TPackedIndex IndexPackedImage(const TBinaryImage& image, const std::string& path,
                              std::int64_t cells, const TPackedForm& form);
// The same, asking `proceed` instead; none when it said stop.
std::optional<TPackedIndex> IndexPackedImage(const TBinaryImage& image, const std::string& path,
                                             std::int64_t cells, const TPackedForm& form,
                                             const TProceed& proceed);

}  // namespace corvamap
