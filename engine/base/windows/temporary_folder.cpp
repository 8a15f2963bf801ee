#include "engine/base/temporary_folder.h"

#include <windows.h>

#include "engine/base/windows/utf16.h"

namespace corvamap {

// %TMP%, else %TEMP%, else the user's profile or Windows' folder.
std::string TemporaryFolder() {
  std::wstring folder(MAX_PATH + 1, L'\0');
  const DWORD length = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
  if (length == 0 || length > folder.size()) return ".";
  folder.resize(length);
  return Utf8FromWide(folder);
}

}  // namespace corvamap
