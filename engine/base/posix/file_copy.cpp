/*
 * Copies one open file over another in place, in chunks of at most 1 MiB. Room is reserved before
 * the first write, so that a lack of it can show while the target still has its old content. Reads
 * and writes give explicit offsets and leave both file positions alone.
 */
#include "engine/base/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <memory>

namespace corvamap {

namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;

// Only a lack of room fails; a file system that cannot reserve is copied
// into all the same.
bool ReserveRoom(int fd, off_t length) {
  // A length of zero is passed over because fallocate rejects it.
  if (length == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length) == 0) return true;
  return errno != ENOSPC && errno != EDQUOT && errno != EFBIG;
}

bool WriteAllAt(int fd, const char* data, std::size_t length, off_t at) {
  while (length > 0) {
    // May write less than asked; the loop goes on with the rest.
    const ssize_t written = ::pwrite(fd, data, length, at);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    length -= static_cast<std::size_t>(written);
    at += written;
  }
  return true;
}

}  // namespace

bool CopyOver(int from, int to) {
  struct stat source {};
  if (::fstat(from, &source) != 0 || !ReserveRoom(to, source.st_size)) return false;
  const auto buffer = std::make_unique_for_overwrite<char[]>(kChunk);
  for (off_t at = 0; at < source.st_size;) {
    const ssize_t got = ::pread(from, buffer.get(), kChunk, at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0) errno = EIO;  // the finished grid cannot shrink
      return false;
    }
    if (!WriteAllAt(to, buffer.get(), static_cast<std::size_t>(got), at)) return false;
    at += got;
  }
  // Cuts off the old tail when the target was longer than the source.
  return ::ftruncate(to, source.st_size) == 0;
}

}  // namespace corvamap
