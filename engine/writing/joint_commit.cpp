/*
 * Renames all files before copying any, and undoes the renames in reverse order if either stage
 * throws.
 */
#include "engine/writing/joint_commit.h"

#include <cstddef>

#include "engine/base/defer.h"
#include "engine/base/interrupt_cleanup.h"

namespace corvamap {

void CommitTogether(const std::vector<TPlacedFile*>& files) {
  const TInterruptsHeld held;
  // Declared after the hold, so it runs first on leaving, while signals are still blocked, on
  // success and failure alike.
  const TDefer finish([&] {
    for (TPlacedFile* file : files) file->Finish();
  });
  std::size_t placed = 0;
  try {
    for (; placed < files.size(); ++placed) files[placed]->PutInPlace();
    for (TPlacedFile* file : files) file->CopyIn();
  } catch (...) {
    while (placed > 0) files[--placed]->TakeBack();
    throw;
  }
}

}  // namespace corvamap
