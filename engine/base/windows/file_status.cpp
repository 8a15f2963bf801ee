/*
 * Describes a file in POSIX terms from what Windows tells about its handle. A path is opened first
 * and then goes the same way as a file already open: the handle's kind is asked, and only disk
 * files are asked further for size, links and identity. Failures give no status and leave the
 * reason in errno.
 */
#include "engine/base/file_status.h"

#include "engine/base/file_descriptor.h"
#include "engine/base/windows/native_file.h"
#include "engine/base/windows/system_error.h"
#include "engine/base/windows/wide_path.h"

namespace corvamap {

namespace {

// A disk file gets one of these two modes, as the read-only attribute is all that is looked at.
constexpr unsigned kReadOnly = 0444;
constexpr unsigned kWritable = 0666;

TFileStatus StatusOfType(TFileType type) {
  TFileStatus status;
  status.Type = type;
  return status;
}

TFileType DiskFileType(DWORD attributes) {
  // Tested before the folder bit, because a link to a folder carries both attributes.
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return TFileType::SymbolicLink;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? TFileType::Folder : TFileType::Regular;
}

std::optional<TFileStatus> DiskFileStatus(HANDLE file, bool linkItself) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandle(file, &info) == 0) {
    SetErrnoFromLastError();
    return std::nullopt;
  }
  TFileStatus status;
  // Where links are followed, a reparse attribute still on the opened file must not make it a
  // link, so the bit is masked out.
  status.Type = linkItself
                    ? DiskFileType(info.dwFileAttributes)
                    : DiskFileType(info.dwFileAttributes & ~DWORD{FILE_ATTRIBUTE_REPARSE_POINT});
  // The size comes in two 32-bit halves: high 1 and low 5 make 4294967301 bytes.
  status.Size =
      static_cast<std::int64_t>((std::uint64_t{info.nFileSizeHigh} << 32U) | info.nFileSizeLow);
  status.Links = info.nNumberOfLinks;
  // The file index is unique only within its volume, so the serial number goes with it.
  status.Identity = TFileIdentity{info.dwVolumeSerialNumber,
                                  (std::uint64_t{info.nFileIndexHigh} << 32U) | info.nFileIndexLow};
  status.Permissions =
      (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? kReadOnly : kWritable;
  return status;
}

std::optional<TFileStatus> StatusOfHandle(HANDLE file, bool linkItself) {
  switch (GetFileType(file)) {
    case FILE_TYPE_DISK:
      return DiskFileStatus(file, linkItself);
    case FILE_TYPE_PIPE:
      return StatusOfType(TFileType::NamedPipe);
    case FILE_TYPE_CHAR:
      return StatusOfType(TFileType::Device);
    default:
      // An unknown type is both an answer and the sign of a failure; the last error tells them
      // apart.
      if (GetLastError() != NO_ERROR) {
        SetErrnoFromLastError();
        return std::nullopt;
      }
      return TFileStatus{};
  }
}

// Opened to look at only: no access asked, every sharing allowed.
std::optional<TFileStatus> StatusOfPath(const std::string& path, DWORD flags, bool linkItself) {
  const TFileDescriptor file(FileOf(
      CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, flags, nullptr)));
  if (!file.IsOpen()) {
    SetErrnoFromLastError();
    return std::nullopt;
  }
  return StatusOfHandle(HandleOf(file.Get()), linkItself);
}

}  // namespace

std::optional<TFileStatus> StatusOf(const std::string& path) {
  // CreateFileW opens a folder only with FILE_FLAG_BACKUP_SEMANTICS.
  return StatusOfPath(path, FILE_FLAG_BACKUP_SEMANTICS, false);
}

std::optional<TFileStatus> LinkStatusOf(const std::string& path) {
  // The added flag opens the link itself, so a link whose target is gone still has a status.
  return StatusOfPath(path, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, true);
}

std::optional<TFileStatus> StatusOfOpenFile(int file) {
  return StatusOfHandle(HandleOf(file), false);
}

}  // namespace corvamap
