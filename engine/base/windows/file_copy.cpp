/*
 * Overwrites one open file with the contents of another. Room is reserved first, so that a full
 * disk is noticed before any chunk is written; then chunks are copied at explicit offsets, and the
 * target is cut to the source's length last.
 */
#include "engine/base/file_copy.h"

#include <windows.h>

#include <cerrno>
#include <cstddef>
#include <memory>

#include "engine/base/file_reading.h"
#include "engine/base/windows/native_file.h"
#include "engine/base/windows/system_error.h"

namespace corvamap {

namespace {

// At 1 MiB, a chunk's length also fits the DWORD that WriteFile takes.
constexpr std::size_t kChunk = std::size_t{1} << 20;

// Only a lack of room fails; a file system that cannot reserve is copied
// into all the same.
bool ReserveRoom(HANDLE file, std::int64_t length) {
  FILE_ALLOCATION_INFO room{};
  room.AllocationSize.QuadPart = length;
  if (length == 0 ||
      SetFileInformationByHandle(file, FileAllocationInfo, &room, sizeof room) != 0) {
    return true;
  }
  return GetLastError() != ERROR_DISK_FULL && GetLastError() != ERROR_HANDLE_DISK_FULL;
}

bool WriteAllAt(HANDLE file, const char* data, std::size_t length, std::int64_t at) {
  while (length > 0) {
    // The offset goes in as two 32-bit halves: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(at));
    where.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(at) >> 32U);
    DWORD written = 0;
    if (WriteFile(file, data, static_cast<DWORD>(length), &written, &where) == 0) {
      SetErrnoFromLastError();
      return false;
    }
    data += written;
    length -= written;
    at += written;
  }
  return true;
}

bool CutAt(HANDLE file, std::int64_t length) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = length;
  if (SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end) != 0) return true;
  SetErrnoFromLastError();
  return false;
}

}  // namespace

bool CopyOver(int from, int to) {
  // The length is taken once, so bytes added to the source later are not copied.
  LARGE_INTEGER size{};
  if (GetFileSizeEx(HandleOf(from), &size) == 0) {
    SetErrnoFromLastError();
    return false;
  }
  if (!ReserveRoom(HandleOf(to), size.QuadPart)) {
    SetErrnoFromLastError();
    return false;
  }
  const auto buffer = std::make_unique_for_overwrite<char[]>(kChunk);
  for (std::int64_t at = 0; at < size.QuadPart;) {
    const std::int64_t got = ReadFromFileAt(from, buffer.get(), kChunk, at);
    if (got <= 0) {
      // A read that ends early sets no errno, so one is given here for the caller.
      if (got == 0) errno = EIO;  // the finished grid cannot shrink
      return false;
    }
    if (!WriteAllAt(HandleOf(to), buffer.get(), static_cast<std::size_t>(got), at)) return false;
    at += got;
  }
  // A target that was longer loses its old tail: 10 bytes copied over 25 leave 10.
  return CutAt(HandleOf(to), size.QuadPart);
}

}  // namespace corvamap
