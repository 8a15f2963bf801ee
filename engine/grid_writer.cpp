/*
 * Sends buffered grid text to the file and commits it on Close.
 */
#include "grid_writer.h"

#include <unistd.h>

#include <cerrno>

#include "errors.h"
#include "in_out_result.h"

namespace corvamap {

namespace {

constexpr std::size_t kBufferSize = 1 << 22;

}  // namespace

TGridWriter::TGridWriter()
    : buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)), capacity_(kBufferSize) {}

void TGridWriter::Flush() {
  const char* data = buffer_.get();
  std::size_t left = length_;
  // Cleared before writing, so text whose write failed is not sent again by a later flush.
  length_ = 0;
  while (left > 0) {
    // A write may take only part of the text, so the loop goes on from there.
    const ssize_t written = ::write(file_.Descriptor(), data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw EInOutError(InOutCodeFromErrno(errno, FileAccess::ReadWrite));
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

void TGridWriter::Close() {
  if (!file_.IsOpen()) {
    SetInOutResult(kFileNotOpen);
    return;
  }
  // If this throws, Commit is not reached.
  Flush();
  file_.Commit();
}

}  // namespace corvamap
