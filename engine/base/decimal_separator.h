#pragma once

#include <string>

namespace corvamap {

// The decimal separator of the numbers of the user's locale (LC_NUMERIC,
// LC_ALL, LANG); empty when the locale does not say.
std::string EnvironmentDecimalSeparator();

}  // namespace corvamap
