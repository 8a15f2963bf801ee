#pragma once

namespace corvamap {

// The permission bits (POSIX mode bits, as TFileStatus::Permissions) a new
// file gets from the process's umask.
unsigned NewFileMode();

}  // namespace corvamap
