/*
 * Closes the native handle behind a descriptor and reports failure through errno; one that is not
 * open counts as closed.
 */
#include "engine/base/file_descriptor.h"

#include <cerrno>

#include "engine/base/windows/native_file.h"
#include "engine/base/windows/system_error.h"

namespace corvamap {

int TFileDescriptor::Close() {
  if (fd_ < 0) return 0;
  if (CloseHandle(HandleOf(Release())) != 0) return 0;
  SetErrnoFromLastError();
  return -1;
}

}  // namespace corvamap
