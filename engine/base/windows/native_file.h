#pragma once

#include <windows.h>

#include <cstdint>

namespace corvamap {

// An open file is a HANDLE, held in TFileDescriptor's int: Windows keeps
// only 32 significant bits in a kernel handle, and INVALID_HANDLE_VALUE
// becomes -1, which is "none" there too.
inline HANDLE HandleOf(int file) {
  return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(file));
}

inline int FileOf(HANDLE handle) {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(handle));
}

}  // namespace corvamap
