#pragma once

#include <sys/types.h>

#include <string>

#include "engine/file_descriptor.h"

namespace corvamap {

// An output file that appears complete or not at all. A regular file is
// written to a temporary file in the same folder and renamed over the
// target on Commit; an existing file keeps its permissions. Destroyed
// without Commit, the temporary file is removed and the target stays as it
// was. A target that is not a regular file (a device, a pipe) is written
// directly.
class TAtomicOutputFile {
 public:
  TAtomicOutputFile() = default;
  TAtomicOutputFile(const TAtomicOutputFile&) = delete;
  TAtomicOutputFile& operator=(const TAtomicOutputFile&) = delete;
  ~TAtomicOutputFile();

  // Checks that the target may be written and opens the file to write.
  // Records the mapped I/O code on failure.
  void Create(const std::string& path);
  bool IsOpen() const { return fd_.IsOpen(); }
  int Descriptor() const { return fd_.Get(); }

  // Closes the file and puts it in place. Records the I/O code on failure.
  void Commit();

 private:
  bool OpenTemporary(const std::string& target, mode_t mode);
  void Discard();

  TFileDescriptor fd_;
  std::string target_;
  std::string temporary_;  // empty when writing the target directly
};

}  // namespace corvamap
