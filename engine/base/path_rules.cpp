#include "engine/base/path_rules.h"

namespace corvamap {

namespace {

constexpr char kDelimiter = '/';

std::string::size_type ExtensionStart(const std::string& path) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos) return path.size();
  const auto delimiter = path.rfind(kDelimiter);
  if (delimiter != std::string::npos && delimiter > dot) return path.size();
  return dot;
}

}  // namespace

std::string CutExtension(const std::string& path) {
  return path.substr(0, ExtensionStart(path));
}

std::string ReplaceExtension(const std::string& path, const std::string& extension) {
  return CutExtension(path) + extension;
}

std::string FileNamePart(const std::string& path) {
  const auto delimiter = path.rfind(kDelimiter);
  return delimiter == std::string::npos ? path : path.substr(delimiter + 1);
}

std::string FolderPart(const std::string& path) {
  const auto delimiter = path.rfind(kDelimiter);
  if (delimiter == std::string::npos) return ".";
  return delimiter == 0 ? std::string(1, kDelimiter) : path.substr(0, delimiter);
}

}  // namespace corvamap
