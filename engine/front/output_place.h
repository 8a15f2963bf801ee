#pragma once

#include <optional>
#include <string>

#include "engine/base/file_identity.h"

namespace corvamap {

// Where a run puts its grids, decided once before the first image: beside
// each image, at one named file, on standard output ("-"), or in a folder.
// The folder is held by what it is, not by its name: one removed or
// replaced (by a link to another folder, say) during the run takes no grid.
class TOutputPlace {
 public:
  static TOutputPlace BesideImages();
  // "-" is standard output.
  static TOutputPlace File(std::string path);
  // `path` must name an existing folder now; raises EConvertError if not.
  static TOutputPlace Folder(const std::string& path);
  // The folder `path` names now, or none when it names no folder.
  static std::optional<TOutputPlace> FolderIfOne(std::string path);

  // The grid of an image whose grid beside it would be `gridBeside`. Raises
  // EConvertError naming the folder when it is gone or was replaced.
  std::string GridPath(const std::string& gridBeside) const;

  bool IsStandardOutput() const { return kind_ == TKind::File && path_ == "-"; }
  bool IsFolder() const { return kind_ == TKind::Folder; }

 private:
  enum class TKind { BesideImages, File, Folder };
  TOutputPlace(TKind kind, std::string path, std::optional<TFileIdentity> folder);

  TKind kind_;
  std::string path_;
  std::optional<TFileIdentity> folder_;
};

// The grid that would be written beside its image (`gridBeside`), inside
// `folder` under the same name.
std::string GridPathInFolder(const std::string& folder, const std::string& gridBeside);

}  // namespace corvamap
