#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

namespace corvamap {

// Whether `path` is an IDRISI image file: .doc, .img, .rdc or .rst in any
// case.
bool IsImageFile(const QString& path);

// The local IDRISI image files among those dragged (.doc, .img, .rdc, .rst
// in any case), in the order given; anything else is left out.
QStringList DroppedImages(const QMimeData& dragged);

}  // namespace corvamap
