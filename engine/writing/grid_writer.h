#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/writing/atomic_output_file.h"
#include "engine/writing/number_forms.h"

namespace corvamap {

// The grid file: short lines gathered in a buffer, large blocks written
// straight through with write(2). A failed write raises EInOutError at once.
class TGridWriter {
 public:
  static constexpr std::size_t kLineRoom = 64;  // room for any one line
  static_assert(kLineRoom >= kLongestLine);

  TGridWriter();

  // Records the I/O code when the file cannot be created.
  void Create(const std::string& path) { file_.Create(path); }
  void CreateOnStandardOutput() { file_.CreateOnStandardOutput(); }
  bool IsOpen() const { return file_.IsOpen(); }

  // A pointer with room for at least kLineRoom characters; pass the end of
  // what was written to Advance.
  char* Reserve() {
    if (capacity_ - length_ < kLineRoom) Flush();
    return buffer_.get() + length_;
  }
  void Advance(char* end) { length_ = static_cast<std::size_t>(end - buffer_.get()); }

  // Writes what is buffered, then `data`.
  void Write(const char* data, std::size_t length);

  // Writes out the buffer; raises EInOutError when the file is not open.
  // The file is then put in place through Output().
  void Finish();
  TAtomicOutputFile& Output() { return file_; }

 private:
  void Flush();
  void WriteAll(const char* data, std::size_t length);

  TAtomicOutputFile file_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::size_t length_ = 0;
};

}  // namespace corvamap
