#pragma once

#include <QStringList>

class QMimeData;

namespace corvamap {

// The local IDRISI image files among those dragged (.doc, .img, .rdc, .rst
// in any case), in the order given; anything else is left out.
QStringList DroppedImages(const QMimeData& dragged);

}  // namespace corvamap
