/*
 * Keeps one pending error per thread, a code and perhaps the file failure behind it, and maps
 * errno values to such codes. Failed calls store through SetInOutResult or SetErrnoResult;
 * CheckInOut or IOResult later takes the error and leaves nothing pending. Each store replaces the
 * one before, so an error must be fetched before the next operation that may record its own.
 */
#include "engine/base/in_out_result.h"

#include <array>
#include <cerrno>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/quota_errno.h"

namespace corvamap {

namespace {

thread_local int pendingCode = 0;
thread_local std::optional<TFileFailure> pendingFailure;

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
    {kQuotaExceededErrno, kDiskFull},
}};

}  // namespace

void SetInOutResult(int code) {
  pendingCode = code;
  // Drops the failure of an earlier error, which would otherwise be reported with this code.
  pendingFailure.reset();
}

void SetInOutResult(int code, TFileFailure failure) {
  pendingCode = code;
  pendingFailure = std::move(failure);
}

std::optional<TFileFailure> PendingInOutFailure() {
  // A failure stored along with code 0 counts as none.
  return pendingCode != 0 ? pendingFailure : std::nullopt;
}

int IOResult() {
  pendingFailure.reset();
  return std::exchange(pendingCode, 0);
}

void CheckInOut() {
  // Copied first, because IOResult clears the failure together with the code.
  std::optional<TFileFailure> failure = PendingInOutFailure();
  const int code = IOResult();
  if (code == 0) return;
  if (failure) throw EInOutError(code, std::move(*failure));
  throw EInOutError(code);
}

EInOutError ErrnoError(int err, TFileAccess access, const std::string& path) {
  // Create and ReadWrite both pass true here; only OpenToRead passes false.
  return {InOutCodeFromErrno(err, access),
          FailureOfErrno(path, err, access != TFileAccess::OpenToRead)};
}

void SetErrnoResult(int err, TFileAccess access, const std::string& path) {
  SetInOutResult(InOutCodeFromErrno(err, access),
                 FailureOfErrno(path, err, access != TFileAccess::OpenToRead));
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
