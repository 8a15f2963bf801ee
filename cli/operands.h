#pragma once

#include <string>
#include <vector>

namespace corvamap {

// The operands name one image, one image and its value range (IMAGE MIN
// MAX), or a set of images.

// Reads as MIN and MAX are read: with the locale's decimal separator or a point.
bool ReadsAsNumber(const std::string& operand);

// Three operands of which the second or the third reads as a number: as a
// set of images they would be refused, so they stay one image and its
// range, and a MIN or MAX mistyped fails after the header is read (exit 1).
bool IsImageWithRange(const std::vector<std::string>& operands);

// Raises TUsageError for no operand, or for an operand that reads as a
// number among a set of images: almost always a range with a value
// missing.
void CheckOperands(const std::vector<std::string>& operands);

}  // namespace corvamap
