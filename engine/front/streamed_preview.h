#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/proceed.h"
#include "engine/front/preview_grid.h"
#include "engine/reading/binary_image.h"
#include "engine/reading/text_file.h"

namespace corvamap {

// The drawn cells of the images read only front to back, in one pass over
// the whole image that checks it as the conversion does, memory bounded
// whatever its size; blanked as the conversion blanks them. `proceed` is
// asked now and then how far the pass has come; none when it said stop.

// A packed image (`path` for its messages), its cells of type Cell.
template <typename Cell>
std::optional<std::vector<float>> SamplePackedImage(const TBinaryImage& image,
                                                    const std::string& path,
                                                    const TPreviewGrid& grid, bool bigEndian,
                                                    std::optional<double> blank,
                                                    const TProceed& proceed);

extern template std::optional<std::vector<float>> SamplePackedImage<std::uint8_t>(
    const TBinaryImage&, const std::string&, const TPreviewGrid&, bool, std::optional<double>,
    const TProceed&);
extern template std::optional<std::vector<float>> SamplePackedImage<std::int16_t>(
    const TBinaryImage&, const std::string&, const TPreviewGrid&, bool, std::optional<double>,
    const TProceed&);

// An ASCII image: the cells after its end of text are 0, as in the grid.
std::optional<std::vector<float>> SampleAsciiImage(TTextFile& image, const TPreviewGrid& grid,
                                                   std::optional<double> blank,
                                                   const TProceed& proceed);

}  // namespace corvamap
