#pragma once

#include <sys/stat.h>

#include <string>

#include "engine/base/file_descriptor.h"
#include "engine/writing/temporary_file.h"

namespace corvamap {

// An output file that appears complete or not at all. A regular file is
// written to a temporary file in the same folder and renamed over the
// target on Commit; an existing file keeps its permissions. Destroyed
// without Commit, the temporary file is removed and the target stays as it
// was. A symbolic link is written through, even one whose target does not
// exist yet. An existing grid with other hard links, which a replacement
// would cut off, or in a folder where no temporary file may be made, is
// written to a temporary file beside it (else in $TMPDIR, or /tmp) and
// copied into it on Commit, with the interrupts held: only a failure of the
// copy itself (an I/O error, a disk that fills up where no room could be
// reserved, SIGKILL) leaves it partly overwritten. Written in place, without
// those promises, is a target that is not a regular file (a device, a pipe).
class TAtomicOutputFile {
 public:
  // Checks that the target may be written and opens the file to write.
  // Records the mapped I/O code on failure.
  void Create(const std::string& path);
  // Writes to the process's standard output instead: not atomic, as what
  // was written cannot be taken back.
  void CreateOnStandardOutput();
  bool IsOpen() const { return temporary_.IsOpen() || target_.IsOpen(); }
  int Descriptor() const { return temporary_.IsOpen() ? temporary_.Descriptor() : target_.Get(); }

  // Closes the file and puts it in place. Records the I/O code on failure.
  void Commit();

 private:
  void CreateOver(const std::string& path, const struct stat& existing);
  bool OpenTemporary(const std::string& path, mode_t mode);
  bool OpenCopySource(const std::string& folder, bool besideFirst);
  void CopyIntoTarget();

  TTemporaryFile temporary_;
  std::string name_;        // the target's name in the temporary file's folder
  TFileDescriptor target_;  // the target itself, when written or copied into
  bool copyInto_ = false;   // temporary_ is copied into target_ on Commit
};

}  // namespace corvamap
