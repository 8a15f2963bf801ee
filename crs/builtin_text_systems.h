#pragma once

#include "crs/system_resolver.h"

namespace corvamap {

// The face of a build without PROJ (the command line on Windows): the
// built-in names (latlong, utm-30n, spc83tx1; crs/builtin_systems.h) give
// the texts PROJ's face gave for them when the program was built
// (crs/builtin_texts.h), byte for byte. Anything else (a parameter file, a
// definition, EPSG:4326) gives no system and says that this build knows
// the built-in systems only: a header's as the Reason of
// SystemNamedByHeader, a --crs as a whole sentence for a warning, never
// refused.
const TSystemResolver& BuiltinTextSystems();

}  // namespace corvamap
