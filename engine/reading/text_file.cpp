/*
 * Supplies Peek with characters from a file, one buffer at a time, or from a text in memory, which
 * counts as a single buffer already ended. Both share data_, pos_ and length_: Peek calls Refill
 * once pos_ reaches length_, and ended_ then keeps Refill from reading on.
 */
#include "engine/reading/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/base/file_reading.h"
#include "engine/base/in_out_result.h"
#include "engine/reading/end_of_text.h"
#include "engine/reading/open_to_read.h"

namespace corvamap {

namespace {

constexpr std::size_t kBufferSize = 1 << 20;

}  // namespace

void TTextFile::OpenToRead(const std::string& path) {
  if (IsOpen()) Close();
  path_ = path;
  fd_ = corvamap::OpenToRead(path);
  // Kept so that reading the unopened file later can record this cause along with code 104.
  openFailure_ = PendingInOutFailure();
  if (!fd_.IsOpen()) return;
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
  data_ = buffer_.get();
  pos_ = length_ = 0;
  ended_ = false;
}

void TTextFile::OpenText(std::string_view text) {
  if (IsOpen()) Close();
  textOpen_ = true;
  path_.clear();
  openFailure_.reset();
  data_ = text.data();
  pos_ = 0;
  // Without a Ctrl-Z find gives npos, which min turns into the whole size.
  length_ = std::min(text.find(kCtrlZ), text.size());
  ended_ = true;
}

void TTextFile::Close() {
  if (!IsOpen()) {
    SetInOutResult(kFileNotOpen);
    return;
  }
  fd_.Close();
  textOpen_ = false;
  // Equal positions send the next Peek to Refill, which records that the file is not open.
  pos_ = length_ = 0;
}

int TTextFile::Refill() {
  if (!IsOpen()) {
    if (openFailure_) {
      SetInOutResult(kFileNotOpenForInput, *openFailure_);
    } else {
      SetInOutResult(kFileNotOpenForInput);
    }
    return kEnd;
  }
  if (ended_) return kEnd;
  const std::int64_t got = ReadFromFile(fd_.Get(), buffer_.get(), kBufferSize);
  if (got <= 0) {
    if (got < 0) SetErrnoResult(errno, TFileAccess::ReadWrite, path_);
    ended_ = true;
    return kEnd;
  }
  pos_ = 0;
  length_ = static_cast<std::size_t>(got);
  // Nothing after a Ctrl-Z is ever read: the text ends there.
  if (const void* z = std::memchr(buffer_.get(), kCtrlZ, length_)) {
    length_ = static_cast<std::size_t>(static_cast<const char*>(z) - buffer_.get());
    ended_ = true;
    if (length_ == 0) return kEnd;
  }
  return static_cast<unsigned char>(buffer_[0]);
}

}  // namespace corvamap
