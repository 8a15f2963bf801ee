#pragma once

#include <string>

namespace corvamap {

// The UTF-16 form of a UTF-8 path for the Windows API's wide calls. A path
// too long for the old MAX_PATH limit becomes a full \\?\ path (\\?\UNC\ for
// a share), which that limit does not apply to.
std::wstring WidePath(const std::string& path);

}  // namespace corvamap
