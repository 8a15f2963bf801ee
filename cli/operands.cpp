/*
 * Tells the three shapes of operands apart by which of them read as numbers.
 */
#include "cli/operands.h"

#include <algorithm>

#include "cli/options.h"
#include "engine/base/errors.h"
#include "engine/numbers/locale_float.h"

namespace corvamap {

bool ReadsAsNumber(const std::string& operand) {
  try {
    ParseTypedFloat(operand);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool IsImageWithRange(const std::vector<std::string>& operands) {
  return operands.size() == 3 && (ReadsAsNumber(operands[1]) || ReadsAsNumber(operands[2]));
}

void CheckOperands(const std::vector<std::string>& operands) {
  // A single operand passes even when it is a number: "5" alone is an image.
  if (operands.size() == 1 || IsImageWithRange(operands)) return;
  // "dem 5" fails here and is reported with 2 arguments; "1 a b" with 3, as only its first is a
  // number.
  if (!operands.empty() && std::none_of(operands.begin(), operands.end(), ReadsAsNumber)) return;
  if (operands.empty()) throw TUsageError("missing IMAGE");
  throw TUsageError("expected IMAGE or IMAGE MIN MAX, got " + std::to_string(operands.size()) +
                    " arguments");
}

}  // namespace corvamap
