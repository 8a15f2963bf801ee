#include "engine/base/decimal_separator.h"

#include <windows.h>

#include "engine/base/windows/utf16.h"

namespace corvamap {

// The user's own regional setting, which Windows keeps apart from the
// C library's locale.
std::string EnvironmentDecimalSeparator() {
  wchar_t separator[LOCALE_NAME_MAX_LENGTH] = {};
  const int length =
      GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, LOCALE_NAME_MAX_LENGTH);
  if (length <= 1) return {};
  return Utf8FromWide(std::wstring_view(separator, static_cast<std::size_t>(length - 1)));
}

}  // namespace corvamap
