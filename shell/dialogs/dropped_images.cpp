/*
 * Tests whether a path is an existing regular file with an image extension, and filters the URLs
 * of a drag by that test.
 */
#include "shell/dialogs/dropped_images.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "engine/base/image_layout.h"

namespace corvamap {

bool IsImageFile(const QString& path) {
  const QFileInfo file(path);
  if (!file.isFile()) return false;
  // suffix() is what follows the last dot, without the dot: "dem.old.RST" gives ".RST", which
  // matches ".rst".
  const QString extension = QLatin1Char('.') + file.suffix();
  for (const char* image : ImageFileExtensions()) {
    if (extension.compare(QLatin1String(image), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

QStringList DroppedImages(const QMimeData& dragged) {
  QStringList images;
  for (const QUrl& url : dragged.urls()) {
    if (url.isLocalFile() && IsImageFile(url.toLocalFile())) images.append(url.toLocalFile());
  }
  return images;
}

}  // namespace corvamap
