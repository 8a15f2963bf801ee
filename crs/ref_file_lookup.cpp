/*
 * Searches the disk for a reference system's parameter file, trying folders, then spellings, then
 * extensions, and returning the first regular file.
 */
#include "crs/ref_file_lookup.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/reading/lower_case.h"

namespace corvamap {

namespace {

// Changes ASCII letters only, whatever the locale; other bytes pass through.
std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return text;
}

// An empty image folder means the current one. An unset or empty IDRISIDIR adds no second folder.
std::vector<std::string> Folders(const std::string& imageFolder) {
  std::vector<std::string> folders{imageFolder.empty() ? "." : imageFolder};
  const char* idrisi = std::getenv("IDRISIDIR");
  if (idrisi != nullptr && *idrisi != '\0') {
    folders.push_back((std::filesystem::path(idrisi) / "georef").string());
  }
  return folders;
}

}  // namespace

std::string FindRefFile(const std::string& name, const std::string& imageFolder) {
  // Without this, an empty name would look for a file called just ".ref".
  if (name.empty()) return {};
  const std::string spellings[] = {name, LowerCase(name), UpperCase(name)};
  for (const std::string& folder : Folders(imageFolder)) {
    for (const std::string& spelling : spellings) {
      for (const char* extension : {".ref", ".REF"}) {
        const std::filesystem::path path = std::filesystem::path(folder) / (spelling + extension);
        // The error_code overload does not throw for an unreadable folder; the search just moves
        // on.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path.string();
      }
    }
  }
  return {};
}

}  // namespace corvamap
