/*
 * Refuses in two steps: the constructor throws before anything is moved, PutInPlace when the move
 * aside fails, each with the code errno holds at that moment.
 */
#include "engine/writing/stale_file.h"

#include <cerrno>

#include "engine/base/errors.h"
#include "engine/base/in_out_result.h"
#include "engine/base/open_to_write.h"
#include "engine/base/path_rules.h"

namespace corvamap {

TStaleFile::TStaleFile(const std::string& path) : path_(path) {
  if (!MayWrite(path)) throw ErrnoError(errno, TFileAccess::Create, path);
}

void TStaleFile::PutInPlace() {
  if (!old_.MoveAside(FolderPart(path_), FileNamePart(path_))) {
    throw ErrnoError(errno, TFileAccess::Create, path_);
  }
}

}  // namespace corvamap
