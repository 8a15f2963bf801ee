#pragma once

#include <string>

namespace corvamap {

// The system's folder for temporary files: $TMPDIR, else /tmp.
std::string TemporaryFolder();

}  // namespace corvamap
