/*
 * Sorts the file names of a command line with the same IsImageFile test a drop uses; a name that
 * fails costs a line on stderr and the rest go on.
 */
#include "shell/arguments/images_to_open.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "shell/dialogs/dropped_images.h"

namespace corvamap {

QStringList ImagesToOpen(const std::vector<std::string>& files) {
  QStringList images;
  for (const std::string& file : files) {
    const QString path = QFile::decodeName(file.c_str());
    if (IsImageFile(path)) {
      images << QFileInfo(path).absoluteFilePath();
    } else {
      // A folder named dem.img exists but is no regular file, so it gets the first wording.
      const char* why = QFileInfo::exists(path)
                            ? "is no IDRISI image file (.doc, .img, .rdc or .rst)"
                            : "does not exist";
      std::fprintf(stderr, "corvamap: '%s' %s: left out\n", file.c_str(), why);
    }
  }
  return images;
}

}  // namespace corvamap
