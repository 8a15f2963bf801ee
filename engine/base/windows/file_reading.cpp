#include "engine/base/file_reading.h"

#include <cerrno>
#include <limits>

#include "engine/base/windows/native_file.h"
#include "engine/base/windows/system_error.h"
#include "engine/base/windows/wide_path.h"

namespace corvamap {

namespace {

// One ReadFile moves at most a DWORD's bytes.
DWORD ChunkOf(std::size_t length) {
  return static_cast<DWORD>(std::min<std::size_t>(length, std::numeric_limits<DWORD>::max()));
}

// A pipe whose writer has gone has ended, as on POSIX.
std::int64_t ReadResult(BOOL read, DWORD got) {
  if (read != 0) return got;
  if (GetLastError() == ERROR_BROKEN_PIPE || GetLastError() == ERROR_HANDLE_EOF) return 0;
  SetErrnoFromLastError();
  return -1;
}

}  // namespace

TFileDescriptor OpenFileToRead(const std::string& path) {
  // Opened as POSIX opens it: others may go on writing, renaming or
  // removing it, and a folder opens too, for the caller to refuse.
  const HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) SetErrnoFromLastError();
  return TFileDescriptor(FileOf(file));
}

std::int64_t ReadFromFile(int file, void* data, std::size_t length) {
  DWORD got = 0;
  const BOOL read = ReadFile(HandleOf(file), data, ChunkOf(length), &got, nullptr);
  return ReadResult(read, got);
}

std::int64_t ReadFromFileAt(int file, void* data, std::size_t length, std::int64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset));
  at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32U);
  DWORD got = 0;
  const BOOL read = ReadFile(HandleOf(file), data, ChunkOf(length), &got, &at);
  return ReadResult(read, got);
}

std::int64_t FilePosition(int file) {
  if (GetFileType(HandleOf(file)) != FILE_TYPE_DISK) {
    errno = ESPIPE;
    return -1;
  }
  LARGE_INTEGER position{};
  if (SetFilePointerEx(HandleOf(file), LARGE_INTEGER{}, &position, FILE_CURRENT) == 0) {
    SetErrnoFromLastError();
    return -1;
  }
  return position.QuadPart;
}

}  // namespace corvamap
