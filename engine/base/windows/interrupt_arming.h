#pragma once

#include <string>

namespace corvamap {

// A named temporary file that Ctrl-C, Ctrl-Break or closing the console
// must remove, by its full path. Arm returns the slot to disarm, or -1 when
// none is free or the path is too long (the file then stays).
int ArmInterruptCleanup(const std::wstring& path);
void DisarmInterruptCleanup(int slot);

}  // namespace corvamap
