#pragma once

#include <string>

#include "engine/base/file_descriptor.h"

namespace corvamap {

// A folder held open, as POSIX holds one to make and rename files in it:
// it cannot be renamed or removed while held. Not open, with errno set,
// when `folder` names none.
TFileDescriptor OpenFolder(const std::string& folder);

// The wide path of `name` in `folder` (held open meanwhile, so it names
// the same folder), in the long form where it needs it.
std::wstring PathInFolder(const std::string& folder, const std::string& name);

}  // namespace corvamap
