#pragma once

#include <QSettings>

namespace corvamap {

// The platform's settings store of the program, named here rather than by
// the application, so that tests and the program share it.
QSettings ProgramSettings();

}  // namespace corvamap
