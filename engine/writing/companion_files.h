#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/companion_file.h"
#include "engine/writing/temporary_file.h"

namespace corvamap {

// The files that belong to a grid, put in place only with it. Each is
// written whole into a temporary file in its folder first, so that a full
// disk or a folder that refuses new files stops the conversion before the
// grid is put in place; PutInPlace then renames each over its path, which
// in the same folder does not fail for want of room. Destroyed before
// that, the temporary files are removed and files of those names stay as
// they were.
class TCompanionFiles {
 public:
  // Raises EInOutError with the mapped code when one cannot be written.
  explicit TCompanionFiles(const std::vector<TCompanionFile>& files);

  // Raises EInOutError when one cannot be renamed; those before it stay.
  void PutInPlace();

 private:
  struct TWritten {
    std::unique_ptr<TTemporaryFile> file;
    std::string name;  // in the temporary file's folder
  };
  std::vector<TWritten> written_;
};

}  // namespace corvamap
