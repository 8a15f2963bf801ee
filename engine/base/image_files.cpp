/*
 * Finds a job's header and image on disk when their extensions may be spelled in another case. The
 * exact name is tried first, and the folder is listed only when that fails.
 */
#include "engine/base/image_files.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/file_status.h"
#include "engine/base/folder_names.h"
#include "engine/base/image_layout.h"
#include "engine/base/path_rules.h"

namespace corvamap {

namespace {

// The names in `folder` that are `stem` followed by `extension` in any case.
std::vector<std::string> NamesAnyCase(const std::string& folder, const std::string& stem,
                                      const std::string& extension) {
  std::vector<std::string> names;
  for (std::string& name : NamesInFolder(folder)) {
    // Only the extension may differ in case; the stem must match exactly. The size test comes
    // first, so that substr stays in range and longer names drop out.
    if (name.size() == stem.size() + extension.size() && name.starts_with(stem) &&
        SameIgnoringCase(std::string_view(name).substr(stem.size()), extension)) {
      names.push_back(std::move(name));
    }
  }
  // Folder order varies between systems; sorting makes the two names in the error below
  // predictable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::string FindFileAnyCase(const std::string& base, const std::string& extension,
                            TNameCase nameCase) {
  std::string exact = base + extension;
  // Returns before nameCase is looked at, so nameCase decides only among other spellings.
  if (StatusOf(exact)) return exact;
  const std::string stem = FileNamePart(base);
  // Keeps the folder as the caller wrote it: "maps/dem" with stem "dem" leaves "maps/", and a bare
  // "dem" leaves nothing.
  const std::string folderPrefix = base.substr(0, base.size() - stem.size());
  const std::vector<std::string> names = NamesAnyCase(FolderPart(base), stem, extension);
  if (names.empty()) return exact;
  if (names.size() == 1) return folderPrefix + names[0];
  const std::string wanted = stem + SpelledIn(extension, nameCase);
  // With dem.DOC and dem.Doc present, a wanted dem.DOC is chosen; a wanted name that is not listed
  // ends in the error.
  if (std::find(names.begin(), names.end(), wanted) != names.end()) return folderPrefix + wanted;
  throw EConvertError("Two files could be meant: " + folderPrefix + names[0] + " and " +
                      folderPrefix + names[1]);
}

std::string HeaderPath(const TConversionJob& job) {
  return FindFileAnyCase(job.InputBase, HeaderExtension(job.Layout), job.NameCase);
}

std::string ImagePath(const TConversionJob& job) {
  return FindFileAnyCase(job.InputBase, ImageExtension(job.Layout), job.NameCase);
}

}  // namespace corvamap
