/*
 * Opens a path for reading and turns down folders, leaving the reason in the pending I/O result.
 */
#include "engine/reading/open_to_read.h"

#include <cerrno>
#include <optional>

#include "engine/base/file_reading.h"
#include "engine/base/file_status.h"
#include "engine/base/in_out_result.h"

namespace corvamap {

TFileDescriptor OpenToRead(const std::string& path) {
  TFileDescriptor fd = OpenFileToRead(path);
  if (!fd.IsOpen()) {
    SetErrnoResult(errno, TFileAccess::OpenToRead, path);
    return fd;
  }
  // Opening a folder for reading can succeed on POSIX systems, so the open descriptor's type is
  // checked too.
  const std::optional<TFileStatus> status = StatusOfOpenFile(fd.Get());
  if (status && status->Type == TFileType::Folder) {
    SetErrnoResult(EISDIR, TFileAccess::OpenToRead, path);
    return {};
  }
  return fd;
}

}  // namespace corvamap
