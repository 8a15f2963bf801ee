#pragma once

#include <string>

#include "engine/base/file_descriptor.h"

namespace corvamap {

// A folder held open, as POSIX holds one to make and rename files in it:
// it cannot be renamed or removed while held. Not open, with errno set,
// when `folder` names none.
TFileDescriptor OpenFolder(const std::string& folder);

// The full path of `name` in the folder held open as `folder`, in the form
// (\\?\C:\...) that Windows' calls take at any length.
std::wstring PathInFolder(const TFileDescriptor& folder, const std::string& name);

}  // namespace corvamap
