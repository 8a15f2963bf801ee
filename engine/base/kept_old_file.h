#pragma once

#include <string>

#include "engine/base/file_descriptor.h"

namespace corvamap {

// The file that a name held before a commit changed it, kept under a hidden
// name in the same folder until the commit ends, so that a later failure can
// put it back. The interrupts are held meanwhile; SIGKILL leaves the hidden
// name behind.
class TKeptOldFile {
 public:
  TKeptOldFile() = default;
  TKeptOldFile(const TKeptOldFile&) = delete;
  TKeptOldFile& operator=(const TKeptOldFile&) = delete;

  // Keeps what `name` in `folder` holds, if anything, before a new file is
  // renamed over it: by a hard link, else (a filesystem or a rule that
  // refuses the link) renamed aside. False, with errno set, when it cannot.
  bool Keep(const std::string& folder, const std::string& name);
  // Renames the file aside, leaving the name free. False, with errno set.
  bool MoveAside(const std::string& folder, const std::string& name);
  // Puts the old file back at its name, or frees a name that was free.
  void Restore();
  // Removes the kept file: the commit is done.
  void Drop();

 private:
  bool OpenFolder(const std::string& folder, const std::string& name);
  bool SetAside(bool byLink);

  TFileDescriptor folder_;  // held open, so the names stay in it
  std::string folderPath_;  // as named: Windows' calls take paths
  std::string name_;
  std::string keptName_;  // empty when the name held nothing
};

}  // namespace corvamap
