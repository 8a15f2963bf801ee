#pragma once

#include <string>

#include "engine/base/path_syntax.h"

namespace corvamap {

// Paths split at the system's delimiters ("/"; also "\" on Windows). An
// extension is the text from the last "." to the end, when that dot stands
// after the last delimiter (and after a drive's "C:"); a leading dot counts
// too.
std::string CutExtension(const std::string& path, const TPathSyntax& syntax = SystemPathSyntax());
std::string ReplaceExtension(const std::string& path, const std::string& extension,
                             const TPathSyntax& syntax = SystemPathSyntax());
std::string FileNamePart(const std::string& path, const TPathSyntax& syntax = SystemPathSyntax());
// The folder that holds the file: "." when the path names none, the root
// ("/", "C:\", "\\server\share\") for a file at a root, "C:" for a file
// named on a drive's current folder.
std::string FolderPart(const std::string& path, const TPathSyntax& syntax = SystemPathSyntax());
// `name` in `folder`, with a delimiter between them where none stands.
std::string JoinPath(const std::string& folder, const std::string& name,
                     const TPathSyntax& syntax = SystemPathSyntax());

}  // namespace corvamap
