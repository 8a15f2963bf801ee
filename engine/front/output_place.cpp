/*
 * Decides where each grid goes. The factories fix the kind of place once, and GridPath then turns
 * the path beside an image into the final one. For a folder it looks up the identity again on each
 * call and compares it with the one held.
 */
#include "engine/front/output_place.h"

#include <utility>

#include "engine/base/errors.h"
#include "engine/base/path_rules.h"

namespace corvamap {

namespace {

EConvertError FolderGone(const std::string& folder) {
  return EConvertError("Nothing converted: the folder " + folder +
                       " is gone or was replaced since the run began.");
}

}  // namespace

TOutputPlace::TOutputPlace(TKind kind, std::string path, std::optional<TFileIdentity> folder)
    : kind_(kind), path_(std::move(path)), folder_(folder) {}

TOutputPlace TOutputPlace::BesideImages() {
  return {TKind::BesideImages, {}, std::nullopt};
}

TOutputPlace TOutputPlace::File(std::string path) {
  return {TKind::File, std::move(path), std::nullopt};
}

TOutputPlace TOutputPlace::Folder(const std::string& path) {
  std::optional<TOutputPlace> folder = FolderIfOne(path);
  if (!folder) throw FolderGone(path);
  return *std::move(folder);
}

std::optional<TOutputPlace> TOutputPlace::FolderIfOne(std::string path) {
  // The identity is taken before `path` is moved into the place below.
  const std::optional<TFileIdentity> folder = FolderIdentityOf(path);
  if (!folder) return std::nullopt;
  return TOutputPlace(TKind::Folder, std::move(path), folder);
}

std::string TOutputPlace::GridPath(const std::string& gridBeside) const {
  switch (kind_) {
    case TKind::BesideImages:
      return gridBeside;
    case TKind::File:
      return path_;
    case TKind::Folder:
      // A folder that is gone has no identity, which also differs from the one held, so a single
      // comparison covers both removal and replacement.
      if (FolderIdentityOf(path_) != folder_) throw FolderGone(path_);
      return GridPathInFolder(path_, gridBeside);
  }
  return gridBeside;
}

std::string GridPathInFolder(const std::string& folder, const std::string& gridBeside) {
  // With the folder out, a/dem.grd becomes dem.grd inside out.
  return JoinPath(folder, FileNamePart(gridBeside));
}

}  // namespace corvamap
