/*
 * Writes until nothing is left, since one write may take only part: of 10 bytes with 4 taken, the
 * next call gets 6.
 */
#include "engine/base/write_all_bytes.h"

#include <unistd.h>

#include "engine/base/retry_interrupted.h"

namespace corvamap {

bool WriteAllBytes(int file, const char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t written = RetryInterrupted([&] { return ::write(file, data, length); });
    if (written < 0) return false;
    data += written;
    length -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace corvamap
