// libFuzzer target: any bytes as the "ref. system" value of an image header:
// a name, a parameter file's name, or a definition (WKT, EPSG:n, a PROJ
// string) through PROJ's readers. The result is whole (CheckResolution);
// nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <string>

#include "crs/in_process_systems.h"
#include "crs/system_words.h"
#include "fuzz_support.h"
#include "system_resolution.h"

namespace {

const corvamap::fuzzing::TFuzzFolder folder("header_system");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string refSystem(reinterpret_cast<const char*>(data), size);
  const corvamap::TCrsResolution resolved =
      corvamap::ResolveReferenceSystem(refSystem, folder.Path(""));
  // A plane, or no name at all, is no system and needs no reason.
  if (corvamap::NamesPlane(refSystem) && !resolved.System && resolved.Reason.empty()) return 0;
  corvamap::fuzzing::CheckResolution(resolved);
  return 0;
}
