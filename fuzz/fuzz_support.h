#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/image_layout.h"
#include "engine/base/message_box.h"

namespace corvamap::fuzzing {

// One temporary folder for a whole fuzzing run, emptied and removed at its
// end; the inputs are written into it as files, as the readers want them.
class TFuzzFolder {
 public:
  explicit TFuzzFolder(const std::string& target);
  ~TFuzzFolder();
  TFuzzFolder(const TFuzzFolder&) = delete;
  TFuzzFolder& operator=(const TFuzzFolder&) = delete;

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  void Write(const std::string& name, const std::uint8_t* data, std::size_t size) const;
  // The bytes up to the first NUL as the header BASE of `layout`, the rest
  // as its image, once the image files and grid of an earlier input are gone.
  void WriteImage(const std::string& base, TImageLayout layout, const std::uint8_t* data,
                  const std::uint8_t* end) const;
  // The names of the files now in the folder, sorted.
  std::vector<std::string> Names() const;

 private:
  std::string folder_;
};

// Replaces the message box for the whole run by one that records: a box
// must never wait for a user. Clear it at the start of each input.
std::vector<TMessageBox>& RecordedBoxes();

// Ends the run as a finding: libFuzzer keeps the input that got here.
[[noreturn]] void Fail(const char* what);

}  // namespace corvamap::fuzzing
