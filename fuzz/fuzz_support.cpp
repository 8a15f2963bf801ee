/*
 * Turns fuzz input into files in one temporary folder and collects the message boxes shown
 * meanwhile. Write replaces a file whole, WriteImage splits one input into header and image
 * through it, and Names lists what is left to compare. Fail aborts, so no destructor runs then and
 * the folder stays on disk.
 */
#include "fuzz_support.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace corvamap::fuzzing {

TFuzzFolder::TFuzzFolder(const std::string& target)
    : folder_("/tmp/corvamap-fuzz-" + target + "-XXXXXX") {
  // mkdtemp overwrites the six X's in place, so folder_ holds the real name from here on.
  if (::mkdtemp(folder_.data()) == nullptr) Fail("no temporary folder");
}

TFuzzFolder::~TFuzzFolder() {
  for (const std::string& name : Names()) ::unlink(Path(name).c_str());
  ::rmdir(folder_.c_str());
}

void TFuzzFolder::Write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
  std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out.flush()) Fail("cannot write an input file");
}

void TFuzzFolder::WriteImage(const std::string& base, TImageLayout layout, const std::uint8_t* data,
                             const std::uint8_t* end) const {
  // Both layouts go, since the last input may have used the other one and Names would still list
  // its files.
  for (const char* extension : {".doc", ".img", ".rdc", ".rst", ".grd"}) {
    ::unlink(Path(base + extension).c_str());
  }
  const std::uint8_t* split = std::find(data, end, 0);
  Write(base + HeaderExtension(layout), data, static_cast<std::size_t>(split - data));
  // Bytes 'a' 'b' 0 'c' give a two-byte header and a one-byte image; without a NUL the image is
  // empty, and split + 1 would lie past the end.
  const std::uint8_t* image = split == end ? end : split + 1;
  Write(base + ImageExtension(layout), image, static_cast<std::size_t>(end - image));
}

std::vector<std::string> TFuzzFolder::Names() const {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder_.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<TMessageBox>& RecordedBoxes() {
  static std::vector<TMessageBox> boxes;
  // The hook is set once, by the first call, so that call must precede any box.
  static const bool installed = [] {
    SetMessageBoxHook([](const TMessageBox& box) { boxes.push_back(box); });
    return true;
  }();
  static_cast<void>(installed);
  return boxes;
}

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace corvamap::fuzzing
