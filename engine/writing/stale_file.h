#pragma once

#include <string>

#include "engine/base/kept_old_file.h"
#include "engine/writing/placed_file.h"

namespace corvamap {

// A file of the grid's that the new grid no longer has: its name is taken
// away with the commit (a symbolic link, not what it points to), and the
// file removed at its end, or put back if the commit fails.
class TStaleFile final : public TPlacedFile {
 public:
  // Raises EInOutError when the file may not be changed, as a grid of its
  // name would be refused (a read-only file).
  explicit TStaleFile(const std::string& path);

  void PutInPlace() override;
  void TakeBack() override { old_.Restore(); }
  void CopyIn() override {}
  void Finish() override { old_.Drop(); }

 private:
  std::string path_;
  TKeptOldFile old_;
};

}  // namespace corvamap
