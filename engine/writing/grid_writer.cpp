/*
 * Gathers short lines in memory and passes them to the file when room runs low, before a direct
 * block write, or at the end, so bytes reach the file in the order given.
 */
#include "engine/writing/grid_writer.h"

#include <cerrno>

#include "engine/base/errors.h"
#include "engine/base/in_out_result.h"
#include "engine/base/write_all_bytes.h"

namespace corvamap {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

}  // namespace

TGridWriter::TGridWriter()
    : buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)), capacity_(kBufferSize) {}

void TGridWriter::Flush() {
  // The buffer counts as empty before the write, so after a failure a later flush does not send
  // the same bytes again.
  const std::size_t length = length_;
  length_ = 0;
  WriteAll(buffer_.get(), length);
}

void TGridWriter::Write(const char* data, std::size_t length) {
  Flush();
  WriteAll(data, length);
}

void TGridWriter::WriteAll(const char* data, std::size_t length) {
  if (!WriteAllBytes(file_.Descriptor(), data, length)) {
    throw ErrnoError(errno, TFileAccess::ReadWrite, file_.Path());
  }
}

void TGridWriter::Finish() {
  if (!file_.IsOpen()) throw EInOutError(kFileNotOpen);
  Flush();
}

}  // namespace corvamap
