#pragma once

#include <string>

#include "engine/base/file_descriptor.h"
#include "engine/base/file_status.h"
#include "engine/base/kept_old_file.h"
#include "engine/base/temporary_file.h"
#include "engine/writing/placed_file.h"

namespace corvamap {

// An output file that appears complete or not at all. A regular file is
// written to a temporary file in the same folder and renamed over the
// target when put in place (TPlacedFile, through CommitTogether), the old
// file kept until the commit ends; an existing file keeps its permissions.
// Destroyed before that, the temporary file is removed and the target stays as it
// was. A symbolic link is written through, even one whose target does not
// exist yet. An existing grid with other hard links, which a replacement
// would cut off, or in a folder where no temporary file may be made, is
// written to a temporary file beside it (else in $TMPDIR, or /tmp) and
// copied into it at the end of the commit, with the interrupts held: only a failure of the
// copy itself (an I/O error, a disk that fills up where no room could be
// reserved, SIGKILL) leaves it partly overwritten. Written in place, without
// those promises, is a target that is not a regular file (a device, a pipe).
class TAtomicOutputFile final : public TPlacedFile {
 public:
  // Checks that the target may be written and opens the file to write.
  // Records the mapped I/O code on failure.
  void Create(const std::string& path);
  // Writes to the process's standard output instead: not atomic, as what
  // was written cannot be taken back.
  void CreateOnStandardOutput();
  bool IsOpen() const { return temporary_.IsOpen() || target_.IsOpen(); }
  // The target as it was named, for messages.
  const std::string& Path() const { return path_; }
  int Descriptor() const { return temporary_.IsOpen() ? temporary_.Descriptor() : target_.Get(); }

  // A regular file, not a device, a pipe or standard output.
  bool IsRegularFile() const { return temporary_.IsOpen() || copyInto_; }

  void PutInPlace() override;
  void TakeBack() override { old_.Restore(); }
  // Also closes a file written in place.
  void CopyIn() override;
  void Finish() override { old_.Drop(); }

 private:
  void RecordErrno() const;
  [[noreturn]] void RaiseErrno() const;
  void CreateOver(const std::string& path, const TFileStatus& existing);
  bool OpenTemporary(const std::string& path, unsigned permissions);
  bool OpenCopySource(const std::string& folder, bool besideFirst);
  void CopyIntoTarget();

  std::string path_;
  TTemporaryFile temporary_;
  std::string folder_;  // the temporary file's, when renamed over the target
  std::string name_;    // the target's name in that folder
  TKeptOldFile old_;
  TFileDescriptor target_;  // the target itself, when written or copied into
  bool copyInto_ = false;   // temporary_ is copied into target_ on Commit
};

}  // namespace corvamap
