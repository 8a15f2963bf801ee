/*
 * Turns the list of companions into objects a later commit can act on. New contents are written in
 * full to an output file here, a companion without contents becomes a removal if its file exists,
 * and a file judged to be another's yields nothing. All of it happens in the constructor, so an
 * exception from one companion destroys those already prepared, and their temporary files with
 * them.
 */
#include "engine/writing/companion_files.h"

#include <cerrno>
#include <optional>
#include <string>

#include "engine/base/errors.h"
#include "engine/base/in_out_result.h"
#include "engine/base/message_box.h"
#include "engine/base/regular_file_text.h"
#include "engine/base/text_digest.h"
#include "engine/base/write_all_bytes.h"
#include "engine/writing/atomic_output_file.h"
#include "engine/writing/stale_file.h"

namespace corvamap {

namespace {

void WriteWhole(const TAtomicOutputFile& file, const std::string& text) {
  if (!WriteAllBytes(file.Descriptor(), text.data(), text.size())) {
    throw ErrnoError(errno, TFileAccess::ReadWrite, file.Path());
  }
}

// Whether `existing`, the file of the companion's name, is the grid's.
bool IsTheGrids(const TCompanionFile& companion, const std::string& existing) {
  // A companion without contents equals no existing text, so its removal rests on the voucher
  // unless none is named.
  if (companion.VouchedBy.empty() || existing == companion.Contents) return true;
  // The digest is taken of the file as it is now, so a companion edited since no longer matches.
  const std::optional<std::string> voucher = RegularFileText(companion.VouchedBy);
  return voucher && voucher->find(TextDigest(existing)) != std::string::npos;
}

}  // namespace

TCompanionFiles::TCompanionFiles(const std::vector<TCompanionFile>& files) {
  for (const TCompanionFile& companion : files) Prepare(companion);
}

void TCompanionFiles::Prepare(const TCompanionFile& companion) {
  const std::optional<std::string> existing = RegularFileText(companion.Path);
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
  // Create records its failure instead of throwing, so it is checked before the descriptor is
  // used.
  CheckInOut();
  WriteWhole(*file, *companion.Contents);
  placed_.push_back(std::move(file));
}

// The pointers stay owned by placed_, so this object must outlive their use.
std::vector<TPlacedFile*> TCompanionFiles::Placed() const {
  std::vector<TPlacedFile*> placed;
  placed.reserve(placed_.size());
  for (const auto& file : placed_) placed.push_back(file.get());
  return placed;
}

}  // namespace corvamap
