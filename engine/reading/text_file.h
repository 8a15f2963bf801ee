#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/base/file_descriptor.h"

namespace corvamap {

// A text file open for reading, read through a large buffer. The text ends
// at the end of the file or at the first Ctrl-Z, and stays ended. Failures
// are recorded as the pending I/O code, never raised.
class TTextFile {
 public:
  static constexpr int kEnd = -1;

  // Records the mapped errno when the file cannot be opened; it stays closed.
  void OpenToRead(const std::string& path);
  // Records 103 when the file is not open.
  void Close();
  bool IsOpen() const { return fd_.IsOpen(); }

  // The next character (0 to 255), or kEnd at the end of text. Reading a
  // file that is not open records 104 and meets the end of text.
  int Peek() {
    if (pos_ < length_) return static_cast<unsigned char>(buffer_[pos_]);
    return Refill();
  }
  void Advance() { ++pos_; }

  // The characters buffered after the current one (it included), for
  // reading a run at once; Skip moves past n of them.
  const char* Buffered(std::size_t& count) const {
    count = length_ - pos_;
    return buffer_.get() + pos_;
  }
  void Skip(std::size_t n) { pos_ += n; }

 private:
  int Refill();

  TFileDescriptor fd_;
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t length_ = 0;
  bool ended_ = false;
};

}  // namespace corvamap
