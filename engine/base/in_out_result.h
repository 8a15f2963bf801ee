#pragma once

#include "engine/base/in_out_codes.h"

namespace corvamap {

// File operations record a pending code (0: no error) instead of raising.
// It is kept per thread, like errno.
void SetInOutResult(int code);

// Fetches the pending code and clears it.
int IOResult();

// Raises EInOutError when a code is pending, clearing it.
void CheckInOut();

enum class TFileAccess { OpenToRead, Create, ReadWrite };

// Maps an errno value of a failed call to the engine's I/O code.
int InOutCodeFromErrno(int err, TFileAccess access);

}  // namespace corvamap
