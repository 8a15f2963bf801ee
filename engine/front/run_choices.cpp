/*
 * Compares two blank choices field by field.
 */
#include "engine/front/run_choices.h"

#include <cmath>

namespace corvamap {

bool TBlankChoice::operator==(const TBlankChoice& other) const {
  // NaN differs even from itself, so comparing the optionals alone would tell two NaN choices
  // apart.
  const bool bothNotANumber =
      value && other.value && std::isnan(*value) && std::isnan(*other.value);
  return given == other.given && headerFlag == other.headerFlag &&
         (value == other.value || bothNotANumber);
}

}  // namespace corvamap
