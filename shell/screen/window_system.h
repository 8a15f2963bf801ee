#pragma once

#include <string>
#include <vector>

namespace corvamap {

// Whether a window system is reachable. Decided from the environment alone,
// before QApplication exists, since QApplication aborts without one.
bool HasWindowSystem();

// The program without a display: a batch run behaves as corvamap-cli (its
// reports on stderr, exit status 0 or 1); an interactive start explains that
// it needs a display and returns a non-zero status.
int RunWithoutWindowSystem(const std::vector<std::string>& arguments);

// Explains on stderr that the window needs a display; returns the exit
// status.
int ReportNoWindowSystem();

}  // namespace corvamap
