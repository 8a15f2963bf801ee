#pragma once

namespace corvamap {

// One file of a commit that puts several in place together (CommitTogether).
// PutInPlace and CopyIn raise EInOutError; a PutInPlace that fails leaves
// the name as it was.
class TPlacedFile {
 public:
  virtual ~TPlacedFile() = default;
  // Renames the finished file over its name, keeping the old file.
  virtual void PutInPlace() = 0;
  // Puts back the old file after PutInPlace.
  virtual void TakeBack() = 0;
  // Copies the finished file into an old one that must stay the file it is.
  virtual void CopyIn() = 0;
  // Ends the commit: drops the kept old file.
  virtual void Finish() = 0;

 protected:
  TPlacedFile() = default;
  TPlacedFile(const TPlacedFile&) = default;
  TPlacedFile& operator=(const TPlacedFile&) = default;
};

}  // namespace corvamap
