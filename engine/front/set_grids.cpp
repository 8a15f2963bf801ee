/*
 * Recognises a run's earlier grids by file identity instead of by path text.
 */
#include "engine/front/set_grids.h"

#include "engine/base/errors.h"

namespace corvamap {

void TSetGrids::CheckNotWritten(const std::string& path) const {
  const std::optional<TFileIdentity> file = IdentityOf(path);
  if (!file || !files_.contains(*file)) return;
  throw EConvertError("Nothing converted: the grid " + path +
                      " was written for an earlier image of this run.");
}

// Call this once the grid exists: a path without an identity is passed over silently.
void TSetGrids::Add(const std::string& path) {
  if (const std::optional<TFileIdentity> file = IdentityOf(path)) files_.insert(*file);
}

}  // namespace corvamap
