#pragma once

namespace corvamap {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailed = 1;  // a batch run failed
inline constexpr int kExitNoDisplay = 2;

}  // namespace corvamap
