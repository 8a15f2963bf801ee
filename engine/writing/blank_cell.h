#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace corvamap {

// The image value whose cells become blank, as a cell of the image's type;
// none when the cells cannot hold it (beyond their limits, not whole for
// integer cells, NaN for integer cells), so that it matches no cell. A NaN
// blank of float cells stands for every NaN cell.
template <typename Cell>
std::optional<Cell> BlankCell(std::optional<double> blank) {
  using Limits = std::numeric_limits<Cell>;
  if (blank && std::isnan(*blank) && !Limits::is_integer) return Limits::quiet_NaN();
  if (!blank || !(*blank >= static_cast<double>(Limits::lowest()) &&
                  *blank <= static_cast<double>(Limits::max()))) {
    return std::nullopt;
  }
  const auto cell = static_cast<Cell>(*blank);
  if (Limits::is_integer && static_cast<double>(cell) != *blank) return std::nullopt;
  return cell;
}

}  // namespace corvamap
