#pragma once

#include <string>

namespace corvamap {

// Paths split at "/". An extension is the text from the last "." to the
// end, when that dot stands after the last "/"; a leading dot counts too.
std::string CutExtension(const std::string& path);
std::string ReplaceExtension(const std::string& path, const std::string& extension);
std::string FileNamePart(const std::string& path);
// The folder that holds the file: "." when the path names none, "/" for a
// file at the root.
std::string FolderPart(const std::string& path);

}  // namespace corvamap
