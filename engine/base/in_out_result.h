#pragma once

#include <optional>
#include <string>

#include "engine/base/file_failure.h"
#include "engine/base/in_out_codes.h"

namespace corvamap {

class EInOutError;

// File operations record a pending code (0: no error) instead of raising.
// It is kept per thread, like errno.
void SetInOutResult(int code);
// The same, with the file the failed call was about and why.
void SetInOutResult(int code, TFileFailure failure);

// The failure of the pending code, if it has one; the code stays pending.
std::optional<TFileFailure> PendingInOutFailure();

// Fetches the pending code and clears it.
int IOResult();

// Raises EInOutError when a code is pending, with its failure, clearing it.
void CheckInOut();

enum class TFileAccess { OpenToRead, Create, ReadWrite };

// Maps an errno value of a failed call to the engine's I/O code.
int InOutCodeFromErrno(int err, TFileAccess access);

// The error of a failed call on `path`: its I/O code, the file and why.
EInOutError ErrnoError(int err, TFileAccess access, const std::string& path);

// Records the error of a failed call on `path` as the pending code.
void SetErrnoResult(int err, TFileAccess access, const std::string& path);

}  // namespace corvamap
