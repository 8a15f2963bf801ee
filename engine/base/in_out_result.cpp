#include "engine/base/in_out_result.h"

#include <array>
#include <cerrno>
#include <utility>

#include "engine/base/errors.h"

namespace corvamap {

namespace {

thread_local int pendingCode = 0;

constexpr std::array<std::pair<int, int>, 12> kErrnoCodes{{
    {ENOTDIR, kInvalidFilename},
    {ENAMETOOLONG, kInvalidFilename},
    {EINVAL, kInvalidFilename},
    {EMFILE, kTooManyOpenFiles},
    {ENFILE, kTooManyOpenFiles},
    {EACCES, kAccessDenied},
    {EPERM, kAccessDenied},
    {EROFS, kAccessDenied},
    {EISDIR, kAccessDenied},
    {ETXTBSY, kAccessDenied},
    {ENOSPC, kDiskFull},
    {EDQUOT, kDiskFull},
}};

}  // namespace

void SetInOutResult(int code) {
  pendingCode = code;
}

int IOResult() {
  return std::exchange(pendingCode, 0);
}

void CheckInOut() {
  if (int code = IOResult(); code != 0) throw EInOutError(code);
}

int InOutCodeFromErrno(int err, TFileAccess access) {
  // A missing file is "not found" when reading; when creating, only the
  // folder can be missing, which makes the name invalid.
  if (err == ENOENT) return access == TFileAccess::OpenToRead ? kFileNotFound : kInvalidFilename;
  for (const auto& [known, code] : kErrnoCodes) {
    if (known == err) return code;
  }
  return err;
}

}  // namespace corvamap
