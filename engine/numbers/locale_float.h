#pragma once

#include <string>
#include <string_view>

namespace corvamap {

// The user's decimal separator, read once at start from the C library's
// locale settings in the environment (LC_ALL, LC_NUMERIC, LANG). Nothing
// else in the program depends on the locale.
void TakeDecimalSeparatorFromEnvironment();
void SetDecimalSeparator(std::string separator);
const std::string& DecimalSeparator();

// Reads a decimal number written with the user's decimal separator: blanks
// around it, an optional sign, digits with at most one separator (a lone
// separator reads as 0), an optional exponent whose digits may be missing.
// Raises EConvertError "'text' is not a valid floating point value".
long double ParseLocaleFloat(std::string_view text);

// The same with the point as the separator, whatever the locale.
long double ParsePointFloat(std::string_view text);

// A number as a user types it on the command line: with the locale's
// separator, else with a point, which means a point in every locale. The
// error is ParseLocaleFloat's.
long double ParseTypedFloat(std::string_view text);

// Rounds to the nearest double; raises EOverflow beyond the double range.
double StoreDouble(long double value);

}  // namespace corvamap
