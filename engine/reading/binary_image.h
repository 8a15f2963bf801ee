#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/file_descriptor.h"
#include "engine/base/file_failure.h"

namespace corvamap {

// A binary image read by rows straight from the file, so its size does not
// bound what converts. An image that cannot be read at offsets (a pipe) is
// held whole in memory instead. Failures raise EInOutError.
class TBinaryImage {
 public:
  // Records the mapped I/O code when the image cannot be opened.
  void OpenToRead(const std::string& path);
  bool IsOpen() const { return fd_.IsOpen(); }

  // Raises 103 when not open and 100 when the image holds fewer than
  // `count` records of `size` bytes, a count no file can hold included. An
  // unseekable image is read here, in order, up to the last record needed.
  void RequireRecords(std::int64_t count, std::int64_t size);

  // Reads `length` bytes at `offset`; raises 100 on a short read. Safe to
  // call from several threads at once.
  void ReadAt(std::int64_t offset, void* data, std::size_t length) const;

  // Reads up to `length` bytes at `offset` and returns how many were read:
  // fewer only at the end of the image. Safe from several threads at once.
  std::size_t ReadUpTo(std::int64_t offset, void* data, std::size_t length) const;

  // Records 103 when not open.
  void Close();

  // The error of an image shorter than its header says: 100, naming it.
  EInOutError EndsEarly() const;

 private:
  void ReadInOrder(std::int64_t bytes);
  [[noreturn]] void RaiseFromErrno() const;
  [[noreturn]] void RaiseNotOpen() const;

  std::string path_;
  std::optional<TFileFailure> openFailure_;  // why it could not be opened
  TFileDescriptor fd_;
  bool held_ = false;
  std::vector<char> bytes_;  // the image, when held
};

}  // namespace corvamap
