/*
 * Splits and joins paths purely as text, without asking the file system. RootLength finds the part
 * that must stay whole, NameStart builds on it and ExtensionStart on that, so a change to the root
 * rule moves the later positions too. They keep the order root, name, extension, end of path,
 * which makes each substr call valid.
 */
#include "engine/base/path_rules.h"

namespace corvamap {

namespace {

bool StartsWithDrive(const std::string& path, const TPathSyntax& syntax) {
  return syntax.drives && path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

bool IsDelimiter(char c, const TPathSyntax& syntax) {
  return syntax.delimiters.find(c) != std::string_view::npos;
}

// Where the path's root ends: "/", "C:", "C:\", "\\server\share\".
std::string::size_type RootLength(const std::string& path, const TPathSyntax& syntax) {
  // "C:\a" has a root of 3 characters, "C:a" one of 2.
  if (StartsWithDrive(path, syntax)) return path.size() > 2 && IsDelimiter(path[2], syntax) ? 3 : 2;
  const bool unc = syntax.drives && path.size() > 2 && IsDelimiter(path[0], syntax) &&
                   IsDelimiter(path[1], syntax);
  if (unc) {
    const auto server = path.find_first_of(syntax.delimiters, 2);
    const auto share = server == std::string::npos
                           ? std::string::npos
                           : path.find_first_of(syntax.delimiters, server + 1);
    // In "\\server\share\a.doc" the delimiter after the share is at 14, so the root is 15 long.
    // Without that delimiter the whole path is root and the name is empty.
    return share == std::string::npos ? path.size() : share + 1;
  }
  return !path.empty() && IsDelimiter(path[0], syntax) ? 1 : 0;
}

// Where the file's name starts: after the last delimiter or the root.
std::string::size_type NameStart(const std::string& path, const TPathSyntax& syntax) {
  const auto root = RootLength(path, syntax);
  const auto delimiter = path.find_last_of(syntax.delimiters);
  // A delimiter inside the root does not count: "/a" has its delimiter at 0 and a root of 1, so
  // the name starts at 1.
  if (delimiter == std::string::npos || delimiter < root) return root;
  return delimiter + 1;
}

std::string::size_type ExtensionStart(const std::string& path, const TPathSyntax& syntax) {
  const auto dot = path.rfind('.');
  // A dot in a folder's name is no extension: in "a.b/c" the dot is at 1 but the name starts at 4.
  if (dot == std::string::npos || dot < NameStart(path, syntax)) return path.size();
  return dot;
}

}  // namespace

std::string CutExtension(const std::string& path, const TPathSyntax& syntax) {
  return path.substr(0, ExtensionStart(path, syntax));
}

std::string ReplaceExtension(const std::string& path, const std::string& extension,
                             const TPathSyntax& syntax) {
  return CutExtension(path, syntax) + extension;
}

std::string FileNamePart(const std::string& path, const TPathSyntax& syntax) {
  return path.substr(NameStart(path, syntax));
}

std::string FolderPart(const std::string& path, const TPathSyntax& syntax) {
  const auto start = NameStart(path, syntax);
  if (start == 0) return ".";
  const auto root = RootLength(path, syntax);
  // Drops the delimiter before the name unless it belongs to the root: "a/b" gives "a", but "/b"
  // gives "/".
  return path.substr(0, start == root ? root : start - 1);
}

std::string JoinPath(const std::string& folder, const std::string& name,
                     const TPathSyntax& syntax) {
  const bool delimited = !folder.empty() && IsDelimiter(folder.back(), syntax);
  // A delimiter after a bare "C:" would turn the drive's current folder into its root.
  const bool driveOnly = StartsWithDrive(folder, syntax) && folder.size() == 2;
  if (delimited || driveOnly) return folder + name;
  return folder + syntax.joiner + name;
}

}  // namespace corvamap
