#pragma once

namespace corvamap {

// Makes the standard streams and every file opened from now on read and
// write bytes as they are: grids and images are compared byte by byte, so
// Windows' text mode must not turn LF into CR LF. Called once at start.
void UseBinaryFiles();

}  // namespace corvamap
