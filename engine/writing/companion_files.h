#pragma once

#include <memory>
#include <vector>

#include "engine/base/companion_file.h"
#include "engine/writing/placed_file.h"

namespace corvamap {

// The files that belong to a grid, made ready before anything is put in
// place and then committed with the grid (CommitTogether). Each with
// contents is written whole first, as a grid of its name would be (a
// temporary file in its folder; a read-only file refused, links followed,
// one with other hard links copied into at the end), so that a full disk, a
// name too long or a folder in the way stops the conversion before any
// file changes. One of the grid's that it no longer has is removed with the
// commit. A file of a companion's name that is another's is left as it is,
// with a warning when the grid's would have replaced it.
class TCompanionFiles {
 public:
  // Raises EInOutError when one cannot be written or removed.
  explicit TCompanionFiles(const std::vector<TCompanionFile>& files);

  // In the order of the job's companions.
  std::vector<TPlacedFile*> Placed() const;

 private:
  void Prepare(const TCompanionFile& companion);

  std::vector<std::unique_ptr<TPlacedFile>> placed_;
};

}  // namespace corvamap
