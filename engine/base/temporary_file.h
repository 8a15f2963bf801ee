#pragma once

#include <string>

#include "engine/base/file_descriptor.h"

namespace corvamap {

// A new file in a folder that no one sees until it is put in place, open to
// write and to read back. Where the filesystem allows it is created unnamed
// (O_TMPFILE), so that even SIGKILL leaves nothing; otherwise it has a short
// hidden name of its own (".corvamap-XXXXXX", so any legal target name
// works), which the interrupt cleanup removes on SIGINT, SIGTERM and SIGHUP.
// Dropped before it is put in place, it is removed.
class TTemporaryFile {
 public:
  enum class TNaming { UnnamedWherePossible, Named };

  TTemporaryFile() = default;
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;
  ~TTemporaryFile() { Remove(); }

  // `permissions` are POSIX mode bits (as TFileStatus::Permissions). False,
  // with errno set, when no file can be made in the folder.
  bool Open(const std::string& folder, unsigned permissions,
            TNaming naming = TNaming::UnnamedWherePossible);
  bool IsOpen() const { return file_.IsOpen(); }
  int Descriptor() const { return file_.Get(); }

  // Closes the file and renames it over `name` in its folder, replacing
  // what was there in one step. False, with errno set and the file removed,
  // when that fails.
  bool PutInPlace(const std::string& name);
  // Closes and removes the file, if any.
  void Remove();

 private:
  bool OpenUnnamed(unsigned permissions);
  bool OpenNamed(unsigned permissions);
  bool GiveName();
  bool Fail();
  void Disarm();

  TFileDescriptor folder_;  // held open, so the file stays where it was made
  std::string folderPath_;  // as named: Windows' calls take paths
  TFileDescriptor file_;
  std::string name_;    // empty while the file has none
  int armedSlot_ = -1;  // of the interrupt cleanup, while named
};

}  // namespace corvamap
