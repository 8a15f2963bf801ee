/*
 * Creates a folder for a test, fills it with empty entries on request and deletes it with the
 * object.
 */
#include "scratch_folder.h"

#include <windows.h>

#include <fstream>

#include "engine/base/windows/utf16.h"

namespace corvamap::test {

namespace {

std::filesystem::path NewFolder() {
  static int made = 0;
  // The process id keeps test programs running at once apart, and the counter keeps folders within
  // one process apart.
  const std::wstring name =
      L"corvamap-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(made++);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

TScratchFolder::TScratchFolder() : Folder(NewFolder()) {}

TScratchFolder::~TScratchFolder() {
  // Taking an error code keeps remove_all from throwing a filesystem error out of the destructor,
  // for instance when a file is still open.
  std::error_code ignored;
  std::filesystem::remove_all(Folder, ignored);
}

std::string TScratchFolder::Path() const {
  return Utf8FromWide(Folder.wstring());
}

void TScratchFolder::Add(const std::vector<std::string>& names) const {
  for (const std::string& name : names) {
    const std::filesystem::path path = Folder / WideFromUtf8(name);
    if (name.ends_with('/')) {
      std::filesystem::create_directories(path);
    } else {
      // The temporary stream creates the file and closes it at once, so no handle is left to block
      // removal.
      std::ofstream{path};
    }
  }
}

}  // namespace corvamap::test
