/*
 * Reduces the operands to distinct images and counts the files left out. An operand is judged by
 * its extension first, then by the header and data file it leads to.
 */
#include "cli/set_operands.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/base/file_status.h"
#include "engine/base/image_files.h"
#include "engine/base/image_layout.h"
#include "engine/base/name_case.h"
#include "engine/base/path_rules.h"
#include "engine/front/image_steps.h"

namespace corvamap {

namespace {

bool Exists(const std::string& path) {
  return StatusOf(path).has_value();
}

bool HasImageExtension(const std::string& path) {
  // CutExtension gives the path without its extension, so the rest of the path is the extension.
  const std::string extension = path.substr(CutExtension(path).size());
  const auto extensions = ImageFileExtensions();
  return std::any_of(extensions.begin(), extensions.end(),
                     [&](const char* known) { return SameIgnoringCase(extension, known); });
}

// The header and data file an operand converts; the operand itself when
// its files cannot be told apart (several spellings, none preferred): its
// conversion reports that.
std::pair<std::string, std::string> FilesOf(const std::string& operand) {
  try {
    TConversionJob job;
    SetBatchPaths(job, operand);
    return {HeaderPath(job), ImagePath(job)};
  } catch (const EConvertError&) {
    return {operand, ""};
  }
}

}  // namespace

TSetImages ImagesOfSet(const std::vector<std::string>& operands) {
  TSetImages set;
  std::set<std::pair<std::string, std::string>> seen;
  for (const std::string& operand : operands) {
    // Both tests are needed: "dem" without an extension names an image if no file is called just
    // that, while an existing "dem.grd" is skipped.
    if (!HasImageExtension(operand) && Exists(operand)) {
      ++set.Skipped;
      continue;
    }
    // "dem.rdc" and "dem.rst" lead to the same pair, so the second insert fails and only the first
    // is kept.
    if (seen.insert(FilesOf(operand)).second) set.Images.push_back(operand);
  }
  return set;
}

}  // namespace corvamap
