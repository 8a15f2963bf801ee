/*
 * Reads a file whole, in pieces of up to 4096 bytes, once the open descriptor has proved to be a
 * regular file.
 */
#include "engine/base/regular_file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "engine/base/file_descriptor.h"
#include "engine/base/retry_interrupted.h"

namespace corvamap {

std::optional<std::string> RegularFileText(const std::string& path) {
  // O_NONBLOCK lets the open of a named pipe return at once, so that S_ISREG refuses it instead of
  // a wait for a writer.
  const TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  std::string text;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t got =
        RetryInterrupted([&] { return ::read(file.Get(), buffer.data(), buffer.size()); });
    if (got < 0) return std::nullopt;
    if (got == 0) return text;
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

}  // namespace corvamap
