#include "engine/writing/companion_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <string>

#include "engine/base/errors.h"
#include "engine/base/file_descriptor.h"
#include "engine/base/in_out_result.h"
#include "engine/base/message_box.h"
#include "engine/base/retry_interrupted.h"
#include "engine/base/text_digest.h"
#include "engine/writing/atomic_output_file.h"
#include "engine/writing/stale_file.h"

namespace corvamap {

namespace {

void WriteWhole(const TAtomicOutputFile& file, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written =
        RetryInterrupted([&] { return ::write(file.Descriptor(), data, left); });
    if (written < 0) throw ErrnoError(errno, TFileAccess::ReadWrite, file.Path());
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

// What the regular file at `path` holds, links followed; none when there is
// none or it cannot be read.
std::optional<std::string> ExistingText(const std::string& path) {
  const TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  std::string text;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t got =
        RetryInterrupted([&] { return ::read(file.Get(), buffer.data(), buffer.size()); });
    if (got < 0) return std::nullopt;
    if (got == 0) return text;
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

// Whether `existing`, the file of the companion's name, is the grid's.
bool IsTheGrids(const TCompanionFile& companion, const std::string& existing) {
  if (companion.VouchedBy.empty() || existing == companion.Contents) return true;
  const std::optional<std::string> voucher = ExistingText(companion.VouchedBy);
  return voucher && voucher->find(TextDigest(existing)) != std::string::npos;
}

}  // namespace

TCompanionFiles::TCompanionFiles(const std::vector<TCompanionFile>& files) {
  for (const TCompanionFile& companion : files) Prepare(companion);
}

void TCompanionFiles::Prepare(const TCompanionFile& companion) {
  const std::optional<std::string> existing = ExistingText(companion.Path);
  if (existing && !IsTheGrids(companion, *existing)) {
    if (companion.Contents) {
      ShowMessageBox({"Warning",
                      companion.Path + " is left as it is: it was not written with the grid, "
                                       "so the grid's coordinate system is not written into it.",
                      TBoxIcon::Warning});
    }
    return;
  }
  if (!companion.Contents) {
    if (existing) placed_.push_back(std::make_unique<TStaleFile>(companion.Path));
    return;
  }
  auto file = std::make_unique<TAtomicOutputFile>();
  file->Create(companion.Path);
  CheckInOut();
  WriteWhole(*file, *companion.Contents);
  placed_.push_back(std::move(file));
}

std::vector<TPlacedFile*> TCompanionFiles::Placed() const {
  std::vector<TPlacedFile*> placed;
  placed.reserve(placed_.size());
  for (const auto& file : placed_) placed.push_back(file.get());
  return placed;
}

}  // namespace corvamap
