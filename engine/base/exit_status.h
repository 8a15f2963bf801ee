#pragma once

namespace corvamap {

// Exit statuses of corvamap and corvamap-cli.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailed = 1;     // the conversion failed
inline constexpr int kExitUsage = 2;      // wrong options or arguments
inline constexpr int kExitNoDisplay = 2;  // corvamap: no window system to open the window on

}  // namespace corvamap
