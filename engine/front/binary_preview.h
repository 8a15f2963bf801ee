#pragma once

#include <optional>
#include <vector>

#include "engine/base/proceed.h"
#include "engine/front/preview_grid.h"
#include "engine/reading/binary_image.h"

namespace corvamap {

// The drawn cells of a binary image that holds the grid's shape
// (RequireRecords), read at their offsets: only the drawn rows, and of them
// only the stretch that holds drawn cells, or each drawn cell alone when
// they lie far apart. Blanked as the conversion blanks them. `proceed` is
// asked before each drawn row; none when it said stop.
template <typename Cell>
std::optional<std::vector<float>> SampleBinaryImage(const TBinaryImage& image,
                                                    const TPreviewGrid& grid, bool bigEndian,
                                                    std::optional<double> blank,
                                                    const TProceed& proceed);

extern template std::optional<std::vector<float>> SampleBinaryImage<std::uint8_t>(
    const TBinaryImage&, const TPreviewGrid&, bool, std::optional<double>, const TProceed&);
extern template std::optional<std::vector<float>> SampleBinaryImage<std::int16_t>(
    const TBinaryImage&, const TPreviewGrid&, bool, std::optional<double>, const TProceed&);
extern template std::optional<std::vector<float>> SampleBinaryImage<float>(
    const TBinaryImage&, const TPreviewGrid&, bool, std::optional<double>, const TProceed&);

}  // namespace corvamap
