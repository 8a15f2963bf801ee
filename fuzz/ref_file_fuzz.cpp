// libFuzzer target: any bytes as a reference system parameter file (.ref),
// through the lookup, the reader, the PROJ definition and PROJ itself. The
// result is whole (CheckResolution); nothing else (a crash, a sanitizer
// report, an exception) may happen.
#include <cstddef>
#include <cstdint>

#include "crs/in_process_systems.h"
#include "fuzz_support.h"
#include "system_resolution.h"

namespace {

const corvamap::fuzzing::TFuzzFolder folder("ref_file");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  folder.Write("system.ref", data, size);
  const corvamap::TCrsResolution resolved =
      corvamap::ResolveReferenceSystem("system", folder.Path(""));
  corvamap::fuzzing::CheckResolution(resolved);
  return 0;
}
