/*
 * Opens files and reads them through the POSIX calls, either onward from the current position or
 * at a given offset.
 */
#include "engine/base/file_reading.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/retry_interrupted.h"

namespace corvamap {

TFileDescriptor OpenFileToRead(const std::string& path) {
  return TFileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

std::int64_t ReadFromFile(int file, void* data, std::size_t length) {
  return RetryInterrupted([&] { return ::read(file, data, length); });
}

std::int64_t ReadFromFileAt(int file, void* data, std::size_t length, std::int64_t offset) {
  // Leaves the file position alone, so it does not disturb ReadFromFile.
  return RetryInterrupted([&] { return ::pread(file, data, length, offset); });
}

std::int64_t FilePosition(int file) {
  // Moving by zero only reports the position.
  return ::lseek(file, 0, SEEK_CUR);
}

}  // namespace corvamap
