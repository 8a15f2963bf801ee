#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvamap::test {

// A new empty folder in the temporary folder, removed with its contents.
class TScratchFolder {
 public:
  TScratchFolder();
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  // The folder's path in UTF-8.
  std::string Path() const;
  // Makes empty files (and, for names ending in '/', folders) of UTF-8 names.
  void Add(const std::vector<std::string>& names) const;

 private:
  std::filesystem::path Folder;
};

}  // namespace corvamap::test
