#include "engine/base/windows/wide_path.h"

#include <windows.h>

#include "engine/base/windows/utf16.h"

namespace corvamap {

namespace {

// A folder's path must leave room for an 8.3 name below MAX_PATH.
constexpr std::size_t kLongPath = MAX_PATH - 12;

// The \\?\ form skips Windows' clean-up of the path: slashes, . and .. are
// resolved here first.
std::wstring FullPath(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  return full;
}

bool IsDevicePath(const std::wstring& path) {
  return path.starts_with(L"\\\\?\\") || path.starts_with(L"\\\\.\\");
}

}  // namespace

std::wstring WidePath(const std::string& path) {
  std::wstring wide = WideFromUtf8(path);
  if (wide.size() < kLongPath || IsDevicePath(wide)) return wide;
  const std::wstring full = FullPath(wide);
  if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

}  // namespace corvamap
