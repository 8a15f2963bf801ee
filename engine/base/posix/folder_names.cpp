/*
 * Lists a folder's entries in the order the system returns them; a folder that cannot be opened
 * gives an empty list.
 */
#include "engine/base/folder_names.h"

#include <dirent.h>

#include <memory>

namespace corvamap {

std::vector<std::string> NamesInFolder(const std::string& folder) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) names.emplace_back(entry->d_name);
  return names;
}

}  // namespace corvamap
