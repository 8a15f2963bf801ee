/*
 * Gives access to an image's bytes by offset, whether it comes from a seekable file or a pipe.
 * RequireRecords must run before the reads, as it finds out which of the two it has and loads a
 * pipe's bytes into memory. ReadUpTo then copies from that memory or reads at the offset in the
 * file, and ReadAt turns a short result into an error.
 */
#include "engine/reading/binary_image.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/base/errors.h"
#include "engine/base/file_reading.h"
#include "engine/base/file_status.h"
#include "engine/base/in_out_result.h"
#include "engine/reading/open_to_read.h"

namespace corvamap {

namespace {

// A held image grows by this much at least, so a pipe that ends early never
// costs memory for what its header promised.
constexpr std::size_t kHeldGrowth = std::size_t{1} << 20;

}  // namespace

void TBinaryImage::OpenToRead(const std::string& path) {
  path_ = path;
  fd_ = corvamap::OpenToRead(path);
  // Kept because the caller may collect the pending code; RaiseNotOpen can then still tell why the
  // open failed.
  openFailure_ = PendingInOutFailure();
}

EInOutError TBinaryImage::EndsEarly() const {
  return {kReadBeyondEndOfFile, {path_, TFailureCause::EndsEarly}};
}

void TBinaryImage::RaiseFromErrno() const {
  throw ErrnoError(errno, TFileAccess::ReadWrite, path_);
}

void TBinaryImage::RaiseNotOpen() const {
  if (openFailure_) throw EInOutError(kFileNotOpen, *openFailure_);
  throw EInOutError(kFileNotOpen);
}

void TBinaryImage::RequireRecords(std::int64_t count, std::int64_t size) {
  if (!fd_.IsOpen()) RaiseNotOpen();
  // Dividing the limit avoids the overflow that count * size could cause; size must be positive.
  if (count > std::numeric_limits<std::int64_t>::max() / size) {
    throw EndsEarly();
  }
  const std::int64_t bytes = count * size;
  // ESPIPE marks input that cannot seek, which has to be held in memory.
  if (FilePosition(fd_.Get()) < 0) {
    if (errno != ESPIPE) RaiseFromErrno();
    ReadInOrder(bytes);
    return;
  }
  const std::optional<TFileStatus> status = StatusOfOpenFile(fd_.Get());
  if (!status) RaiseFromErrno();
  // Devices report no size; their reads find a short image.
  if (status->Type == TFileType::Regular && status->Size < bytes) throw EndsEarly();
}

void TBinaryImage::ReadInOrder(std::int64_t bytes) {
  const auto wanted = static_cast<std::size_t>(bytes);
  while (bytes_.size() < wanted) {
    const std::size_t done = bytes_.size();
    // The buffer at least doubles until the last step: 5 MiB are reached by way of 1, 2 and 4 MiB.
    bytes_.resize(done + std::min(wanted - done, std::max(done, kHeldGrowth)));
    for (std::size_t at = done; at < bytes_.size();) {
      const std::int64_t got = ReadFromFile(fd_.Get(), bytes_.data() + at, bytes_.size() - at);
      if (got < 0) RaiseFromErrno();
      if (got == 0) throw EndsEarly();
      at += static_cast<std::size_t>(got);
    }
  }
  // Set only once all wanted bytes have arrived.
  held_ = true;
}

void TBinaryImage::ReadAt(std::int64_t offset, void* data, std::size_t length) const {
  if (ReadUpTo(offset, data, length) < length) throw EndsEarly();
}

std::size_t TBinaryImage::ReadUpTo(std::int64_t offset, void* data, std::size_t length) const {
  if (!fd_.IsOpen()) RaiseNotOpen();
  if (held_) {
    // Clamping keeps the subtraction below from wrapping when the offset lies past the end; the
    // count is then 0.
    const auto start = std::min(static_cast<std::size_t>(offset), bytes_.size());
    const std::size_t count = std::min(length, bytes_.size() - start);
    if (count > 0) std::memcpy(data, bytes_.data() + start, count);
    return count;
  }
  auto* out = static_cast<char*>(data);
  std::size_t done = 0;
  while (done < length) {
    const std::int64_t got =
        ReadFromFileAt(fd_.Get(), out + done, length - done, offset + std::int64_t(done));
    if (got < 0) RaiseFromErrno();
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

void TBinaryImage::Close() {
  if (!fd_.IsOpen()) {
    SetInOutResult(kFileNotOpen);
    return;
  }
  fd_.Close();
  // Reset so that the next image opened is not served from this one's bytes.
  held_ = false;
  bytes_ = {};
}

}  // namespace corvamap
