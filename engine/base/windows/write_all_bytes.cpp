/*
 * Writes a buffer in as many WriteFile calls as it takes; a length of 0 succeeds without one.
 */
#include "engine/base/write_all_bytes.h"

#include <windows.h>

#include <algorithm>
#include <limits>

#include "engine/base/windows/native_file.h"
#include "engine/base/windows/system_error.h"

namespace corvamap {

bool WriteAllBytes(int file, const char* data, std::size_t length) {
  while (length > 0) {
    // WriteFile counts in 32 bits: 5 GiB goes as at most 4294967295 bytes, then the rest.
    const auto chunk =
        static_cast<DWORD>(std::min<std::size_t>(length, std::numeric_limits<DWORD>::max()));
    DWORD written = 0;
    if (WriteFile(HandleOf(file), data, chunk, &written, nullptr) == 0) {
      SetErrnoFromLastError();
      return false;
    }
    data += written;
    length -= written;
  }
  return true;
}

}  // namespace corvamap
