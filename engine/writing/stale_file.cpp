#include "engine/writing/stale_file.h"

#include <fcntl.h>

#include <cerrno>

#include "engine/base/errors.h"
#include "engine/base/file_descriptor.h"
#include "engine/base/in_out_result.h"
#include "engine/base/path_rules.h"

namespace corvamap {

namespace {

[[noreturn]] void RaiseErrno() {
  throw EInOutError(InOutCodeFromErrno(errno, TFileAccess::Create));
}

}  // namespace

TStaleFile::TStaleFile(const std::string& path) : path_(path) {
  const TFileDescriptor file(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.IsOpen()) RaiseErrno();
}

void TStaleFile::PutInPlace() {
  if (!old_.MoveAside(FolderPart(path_), FileNamePart(path_))) RaiseErrno();
}

}  // namespace corvamap
