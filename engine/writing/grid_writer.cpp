#include "engine/writing/grid_writer.h"

#include <unistd.h>

#include <cerrno>

#include "engine/base/errors.h"
#include "engine/base/in_out_result.h"
#include "engine/base/retry_interrupted.h"

namespace corvamap {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

}  // namespace

TGridWriter::TGridWriter()
    : buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)), capacity_(kBufferSize) {}

void TGridWriter::Flush() {
  const std::size_t length = length_;
  length_ = 0;
  WriteAll(buffer_.get(), length);
}

void TGridWriter::Write(const char* data, std::size_t length) {
  Flush();
  WriteAll(data, length);
}

void TGridWriter::WriteAll(const char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t written =
        RetryInterrupted([&] { return ::write(file_.Descriptor(), data, length); });
    if (written < 0) throw ErrnoError(errno, TFileAccess::ReadWrite, file_.Path());
    data += written;
    length -= static_cast<std::size_t>(written);
  }
}

void TGridWriter::Finish() {
  if (!file_.IsOpen()) throw EInOutError(kFileNotOpen);
  Flush();
}

}  // namespace corvamap
