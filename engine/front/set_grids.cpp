#include "engine/front/set_grids.h"

#include <sys/stat.h>

#include "engine/base/errors.h"

namespace corvamap {

void TSetGrids::CheckNotWritten(const std::string& path) const {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !files_.contains({info.st_dev, info.st_ino})) return;
  throw EConvertError("Nothing converted: the grid " + path +
                      " was written for an earlier image of this run.");
}

void TSetGrids::Add(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) files_.insert({info.st_dev, info.st_ino});
}

}  // namespace corvamap
