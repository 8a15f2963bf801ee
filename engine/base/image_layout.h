#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace corvamap {

// The two IDRISI file pairs: the old ".doc" header beside an ".img" image,
// and the newer ".rdc" header beside an ".rst" image.
enum TImageLayout : std::uint8_t { ilDocImg = 0, ilRdcRst = 1 };

const char* HeaderExtension(TImageLayout layout);
const char* ImageExtension(TImageLayout layout);

// The extensions of both pairs in lower case, each pair's header first:
// ".doc", ".img", ".rdc", ".rst". Files that bear one in any case are
// images to open.
std::array<const char*, 4> ImageFileExtensions();

// The layout an input path names. Its extension decides when it is one of
// the four, in any case; otherwise the old pair is taken when BASE.doc
// exists (its extension in any case), else the newer one when BASE.rdc
// does, else the old one (whose reader reports the missing header). BASE is
// the path less its extension.
TImageLayout ChooseLayout(const std::string& path);

}  // namespace corvamap
