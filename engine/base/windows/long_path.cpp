#include "engine/base/windows/long_path.h"

#include <windows.h>

#include "engine/base/windows/utf16_text.h"

namespace corvamap {

namespace {

// Below this the old calls take any path; CreateDirectory keeps room for
// an 8.3 name.
constexpr std::size_t kOldLimit = MAX_PATH - 12;

std::wstring FullPath(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  full.resize(length < size ? length : 0);
  return full.empty() ? path : full;
}

}  // namespace

std::wstring LongPath(const std::string& path) {
  const std::wstring wide = Utf16Of(path);
  if (wide.size() < kOldLimit || wide.starts_with(L"\\\\?\\")) return wide;
  // The \\?\ form is taken as it stands: no relative steps, no slashes,
  // which the full path has resolved.
  const std::wstring full = FullPath(wide);
  if (full.starts_with(L"\\\\?\\") || full.starts_with(L"\\\\.\\")) return full;
  if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

}  // namespace corvamap
