/*
 * Lists a folder's entries, subfolders and "." and ".." included, in the order Windows finds them.
 * A failed search gives an empty list.
 */
#include "engine/base/folder_names.h"

#include <windows.h>

#include "engine/base/windows/utf16.h"
#include "engine/base/windows/wide_path.h"

namespace corvamap {

std::vector<std::string> NamesInFolder(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW entry{};
  const HANDLE search = FindFirstFileW(WidePath(folder + "\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileW has already filled the first entry.
  do {
    names.push_back(Utf8FromWide(entry.cFileName));
  } while (FindNextFileW(search, &entry) != 0);
  FindClose(search);
  return names;
}

}  // namespace corvamap
