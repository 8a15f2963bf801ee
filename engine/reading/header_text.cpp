#include "engine/reading/header_text.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/file_descriptor.h"
#include "engine/base/file_reading.h"
#include "engine/base/file_status.h"
#include "engine/base/in_out_result.h"
#include "engine/base/message_box.h"
#include "engine/reading/end_of_text.h"
#include "engine/reading/open_to_read.h"

namespace corvamap {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kReadSize = std::size_t{64} << 10;

bool IsFolder(const std::string& path) {
  if (path.empty()) return false;
  const std::optional<TFileStatus> status = StatusOf(path);
  return status && status->Type == TFileType::Folder;
}

// Why the header could not be opened: a folder named as the image says so
// itself, for its base names no file ("sub.d" looks for "sub.doc").
TFileFailure OpenFailure(const std::string& imageName) {
  std::optional<TFileFailure> failure = PendingInOutFailure();
  IOResult();
  if (IsFolder(imageName)) return {imageName, TFailureCause::IsAFolder};
  return failure.value_or(TFileFailure{});
}

TFileDescriptor OpenHeader(const std::string& path, const std::string& inputBase,
                           const std::string& imageName) {
  TFileDescriptor fd = OpenToRead(path);
  if (fd.IsOpen()) return fd;
  TFileFailure failure = OpenFailure(imageName);
  // The box and code 104 say it, as for every header; the failure says why.
  ShowError(inputBase + " not found");
  throw EInOutError(kFileNotOpenForInput, std::move(failure));
}

// Reads to the end of the text, or one byte past the limit, which is enough
// to refuse it.
std::string ReadUpToLimit(const TFileDescriptor& fd, const std::string& path) {
  std::string text;
  while (text.size() <= kMaxHeaderBytes) {
    const std::size_t start = text.size();
    text.resize(start + std::min(kReadSize, kMaxHeaderBytes + 1 - start));
    const std::int64_t got = ReadFromFile(fd.Get(), text.data() + start, text.size() - start);
    if (got < 0) throw ErrnoError(errno, TFileAccess::ReadWrite, path);
    text.resize(start + static_cast<std::size_t>(got));
    const std::size_t ctrlZ = text.find(kCtrlZ, start);
    if (ctrlZ != std::string::npos) {
      text.resize(ctrlZ);
      break;
    }
    if (got == 0) break;
  }
  return text;
}

void CheckLineLengths(std::string_view text, const std::string& path) {
  std::size_t line = 1;
  for (std::size_t start = 0; start < text.size(); ++line) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    if (end - start > kMaxHeaderLineBytes) {
      throw EConvertError("The header " + path + " has a line longer than 64 KiB (line " +
                          std::to_string(line) + "): it cannot be an IDRISI header");
    }
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
  }
}

}  // namespace

std::string ReadHeaderText(const std::string& path, const std::string& inputBase,
                           const std::string& imageName) {
  const TFileDescriptor fd = OpenHeader(path, inputBase, imageName);
  std::string text = ReadUpToLimit(fd, path);
  if (text.size() > kMaxHeaderBytes) {
    throw EConvertError("The header " + path +
                        " is larger than 1 MiB: it cannot be an IDRISI header");
  }
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  CheckLineLengths(text, path);
  return text;
}

}  // namespace corvamap
