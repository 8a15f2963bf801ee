#pragma once

#include <QFontMetrics>
#include <QString>

namespace corvamap {

// `name` whole when it fits `room` pixels; otherwise as many of its first
// and last characters (as the user sees them) as fit around "…", as many of
// each, one more at the end for an odd count: names differing near the end
// stay apart.
QString ElidedInTheMiddle(const QString& name, const QFontMetrics& metrics, int room);

}  // namespace corvamap
