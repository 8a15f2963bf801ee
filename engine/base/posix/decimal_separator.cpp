/*
 * Reads the decimal separator of the environment's numeric locale without changing the locale the
 * process runs in.
 */
#include "engine/base/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

namespace corvamap {

std::string EnvironmentDecimalSeparator() {
  locale_t environment = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (environment == static_cast<locale_t>(nullptr)) return {};
  const char* radix = nl_langinfo_l(RADIXCHAR, environment);
  // Copied before freelocale, which may invalidate the text.
  std::string separator = radix != nullptr ? radix : "";
  freelocale(environment);
  return separator;
}

}  // namespace corvamap
