#pragma once

#include <cerrno>

namespace corvamap {

// The errno of a full disk quota. Windows reports a full quota as a full
// disk and its C library has no code for it: there it is ENOSPC, whose
// entry comes first wherever both are looked up.
#ifdef EDQUOT
inline constexpr int kQuotaExceededErrno = EDQUOT;
#else
inline constexpr int kQuotaExceededErrno = ENOSPC;
#endif

}  // namespace corvamap
