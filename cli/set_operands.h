#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace corvamap {

// The images a set of operands names, as `corvamap-cli *` in a folder gives
// them: each image once, though its header and its data file both name it,
// and no file that is no image (a grid, a .prj, a .ref beside them).
struct TSetImages {
  std::vector<std::string> Images;  // in the order first named
  std::size_t Skipped = 0;          // existing files without an image's extension
};

// Operands that name the same header and data file are one image, the first
// of them kept. An existing file whose extension is none of the four image
// extensions (any case) is skipped; a name of no file is kept, so that its
// conversion says it is not found.
TSetImages ImagesOfSet(const std::vector<std::string>& operands);

}  // namespace corvamap
