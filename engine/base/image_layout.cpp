/*
 * Ties each layout to its pair of extensions and chooses a layout for a path the user gave. An
 * extension that is known settles it without touching the disk; otherwise the first layout whose
 * header exists wins.
 */
#include "engine/base/image_layout.h"

#include <optional>

#include "engine/base/file_status.h"
#include "engine/base/image_files.h"
#include "engine/base/name_case.h"
#include "engine/base/path_rules.h"

namespace corvamap {

namespace {

struct TLayoutFiles {
  TImageLayout layout;
  const char* header;
  const char* image;
};

// In order of preference for a path that names neither file.
constexpr std::array<TLayoutFiles, 2> kLayouts{{
    {ilDocImg, ".doc", ".img"},
    {ilRdcRst, ".rdc", ".rst"},
}};

const TLayoutFiles& FilesOf(TImageLayout layout) {
  // Any value but ilRdcRst gets the first row, so a new layout needs a case here too.
  return layout == ilRdcRst ? kLayouts[1] : kLayouts[0];
}

// A folder of that name is no header, as it cannot be opened as one.
bool IsFile(const std::string& path) {
  const std::optional<TFileStatus> status = StatusOf(path);
  return status && status->Type != TFileType::Folder;
}

}  // namespace

const char* HeaderExtension(TImageLayout layout) {
  return FilesOf(layout).header;
}

const char* ImageExtension(TImageLayout layout) {
  return FilesOf(layout).image;
}

std::array<const char*, 4> ImageFileExtensions() {
  return {kLayouts[0].header, kLayouts[0].image, kLayouts[1].header, kLayouts[1].image};
}

TImageLayout ChooseLayout(const std::string& path) {
  const std::string base = CutExtension(path);
  // Whatever CutExtension removed from the end; this relies on base being the start of path.
  const std::string extension = path.substr(base.size());
  for (const auto& files : kLayouts) {
    if (SameIgnoringCase(extension, files.header) || SameIgnoringCase(extension, files.image)) {
      return files.layout;
    }
  }
  const TNameCase nameCase = NameCaseOf(path);
  for (const auto& files : kLayouts) {
    // When no spelling exists, the search returns the exact name and IsFile rejects it. Two
    // ambiguous spellings raise EConvertError, which leaves this function too.
    if (IsFile(FindFileAnyCase(base, files.header, nameCase))) return files.layout;
  }
  // With no header found, the .doc name is the one a later opening asks for.
  return ilDocImg;
}

}  // namespace corvamap
