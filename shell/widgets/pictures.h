#pragma once

#include <QIcon>
#include <QString>

namespace corvamap {

// The program's own pictures, compiled in as resources.
inline QIcon ApplicationIcon() {
  return QIcon(QStringLiteral(":/pictures/corvamap.xpm"));
}
inline QIcon OpenFilePicture() {
  return QIcon(QStringLiteral(":/pictures/open.xpm"));
}
inline QIcon SaveFilePicture() {
  return QIcon(QStringLiteral(":/pictures/save.xpm"));
}
inline QIcon DoorPicture() {
  return QIcon(QStringLiteral(":/pictures/door.xpm"));
}

}  // namespace corvamap
