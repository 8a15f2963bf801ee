#include "engine/writing/companion_files.h"

#include <unistd.h>

#include <cerrno>

#include "engine/base/errors.h"
#include "engine/base/in_out_result.h"
#include "engine/base/path_rules.h"
#include "engine/base/retry_interrupted.h"

namespace corvamap {

namespace {

[[noreturn]] void RaiseErrno(TFileAccess access) {
  throw EInOutError(InOutCodeFromErrno(errno, access));
}

void WriteWhole(int descriptor, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = RetryInterrupted([&] { return ::write(descriptor, data, left); });
    if (written < 0) RaiseErrno(TFileAccess::ReadWrite);
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

}  // namespace

TCompanionFiles::TCompanionFiles(const std::vector<TCompanionFile>& files) {
  for (const TCompanionFile& companion : files) {
    auto file = std::make_unique<TTemporaryFile>();
    if (!file->Open(FolderPart(companion.Path), NewFileMode())) RaiseErrno(TFileAccess::Create);
    WriteWhole(file->Descriptor(), companion.Contents);
    written_.push_back({std::move(file), FileNamePart(companion.Path)});
  }
}

void TCompanionFiles::PutInPlace() {
  for (TWritten& written : written_) {
    if (!written.file->PutInPlace(written.name)) RaiseErrno(TFileAccess::Create);
  }
}

}  // namespace corvamap
