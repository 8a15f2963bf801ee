#pragma once

#include <string>

namespace corvamap {

// The UTF-16 name Windows' file calls take for a UTF-8 path; an absolute
// path too long for the old limit of 260 characters gets the \\?\ form.
std::wstring LongPath(const std::string& path);

}  // namespace corvamap
