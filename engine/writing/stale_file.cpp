#include "engine/writing/stale_file.h"

#include <fcntl.h>

#include <cerrno>

#include "engine/base/errors.h"
#include "engine/base/file_descriptor.h"
#include "engine/base/in_out_result.h"
#include "engine/base/path_rules.h"

namespace corvamap {

TStaleFile::TStaleFile(const std::string& path) : path_(path) {
  const TFileDescriptor file(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.IsOpen()) throw ErrnoError(errno, TFileAccess::Create, path);
}

void TStaleFile::PutInPlace() {
  if (!old_.MoveAside(FolderPart(path_), FileNamePart(path_))) {
    throw ErrnoError(errno, TFileAccess::Create, path_);
  }
}

}  // namespace corvamap
