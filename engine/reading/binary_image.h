#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/file_descriptor.h"

namespace corvamap {

// A binary image read by rows straight from the file, so its size does not
// bound what converts. Failures raise EInOutError.
class TBinaryImage {
 public:
  // Records the mapped I/O code when the image cannot be opened.
  void OpenToRead(const std::string& path);
  bool IsOpen() const { return fd_.IsOpen(); }

  // Raises 103 when not open and 100 when the image holds fewer than
  // `count` records of `size` bytes, a count no file can hold included.
  void RequireRecords(std::int64_t count, std::int64_t size) const;

  // Reads `length` bytes at `offset`; raises 100 on a short read.
  void ReadAt(std::int64_t offset, void* data, std::size_t length) const;

  // Records 103 when not open.
  void Close();

 private:
  TFileDescriptor fd_;
};

}  // namespace corvamap
