#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/file_descriptor.h"
#include "engine/base/file_failure.h"

namespace corvamap {

// A text file open for reading, read through a large buffer, or a text
// already in memory read as such a file. The text ends at the end of the
// file or at the first Ctrl-Z, and stays ended. Failures are recorded as the
// pending I/O code, never raised.
class TTextFile {
 public:
  static constexpr int kEnd = -1;

  // Records the mapped errno when the file cannot be opened; it stays closed.
  void OpenToRead(const std::string& path);
  // Reads `text`, which must outlive the reading, as the content of a file.
  void OpenText(std::string_view text);
  // Records 103 when the file is not open.
  void Close();
  bool IsOpen() const { return fd_.IsOpen() || textOpen_; }
  // The file as named, for messages; "" for a text in memory.
  const std::string& Path() const { return path_; }

  // The next character (0 to 255), or kEnd at the end of text. Reading a
  // file that is not open records 104 and meets the end of text.
  int Peek() {
    if (pos_ < length_) return static_cast<unsigned char>(data_[pos_]);
    return Refill();
  }
  void Advance() { ++pos_; }

  // The characters buffered after the current one (it included), for
  // reading a run at once; Skip moves past n of them.
  const char* Buffered(std::size_t& count) const {
    count = length_ - pos_;
    return data_ + pos_;
  }
  void Skip(std::size_t n) { pos_ += n; }

 private:
  int Refill();

  std::string path_;
  std::optional<TFileFailure> openFailure_;  // why it could not be opened
  TFileDescriptor fd_;
  std::unique_ptr<char[]> buffer_;
  const char* data_ = nullptr;  // the buffer, or the text in memory
  bool textOpen_ = false;
  std::size_t pos_ = 0;
  std::size_t length_ = 0;
  bool ended_ = false;
};

}  // namespace corvamap
