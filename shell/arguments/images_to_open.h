#pragma once

#include <QStringList>
#include <string>
#include <vector>

namespace corvamap {

// The image files among the FILEs of --open, as a drop takes them, with
// their full paths; each file left out is named on stderr, since no cursor
// refuses it.
QStringList ImagesToOpen(const std::vector<std::string>& files);

}  // namespace corvamap
