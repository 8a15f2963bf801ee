#include "engine/reading/binary_image.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "engine/errors.h"
#include "engine/in_out_result.h"
#include "engine/reading/open_to_read.h"

namespace corvamap {

namespace {

[[noreturn]] void RaiseFromErrno() {
  throw EInOutError(InOutCodeFromErrno(errno, FileAccess::ReadWrite));
}

}  // namespace

void TBinaryImage::OpenToRead(const std::string& path) {
  fd_ = corvamap::OpenToRead(path);
}

void TBinaryImage::RequireRecords(std::int64_t count, std::int64_t size) const {
  if (!fd_.IsOpen()) throw EInOutError(kFileNotOpen);
  if (count > std::numeric_limits<std::int64_t>::max() / size) {
    throw EInOutError(kReadBeyondEndOfFile);
  }
  const std::int64_t bytes = count * size;
  struct stat info {};
  if (::fstat(fd_.Get(), &info) != 0) RaiseFromErrno();
  // Devices and pipes report no size; their reads find a short image.
  if (S_ISREG(info.st_mode) && info.st_size < bytes) throw EInOutError(kReadBeyondEndOfFile);
}

void TBinaryImage::ReadAt(std::int64_t offset, void* data, std::size_t length) const {
  if (!fd_.IsOpen()) throw EInOutError(kFileNotOpen);
  auto* out = static_cast<char*>(data);
  while (length > 0) {
    const ssize_t got = ::pread(fd_.Get(), out, length, offset);
    if (got < 0) {
      if (errno == EINTR) continue;
      RaiseFromErrno();
    }
    if (got == 0) throw EInOutError(kReadBeyondEndOfFile);
    out += got;
    offset += got;
    length -= static_cast<std::size_t>(got);
  }
}

void TBinaryImage::Close() {
  if (!fd_.IsOpen()) {
    SetInOutResult(kFileNotOpen);
    return;
  }
  fd_.Close();
}

}  // namespace corvamap
