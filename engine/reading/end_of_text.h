#pragma once

namespace corvamap {

// Ctrl-Z, with which DOS programs ended a text file; IDRISI's DOS tools
// still leave it after the last line.
inline constexpr char kCtrlZ = 26;

}  // namespace corvamap
