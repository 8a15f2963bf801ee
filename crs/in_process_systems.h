#pragma once

#include <string>

#include "crs/coordinate_system.h"
#include "crs/system_resolver.h"

namespace corvamap {

// The resolving of systems with PROJ linked in: the window's face, and the
// code inside the command line's module (crs/module).
const TSystemResolver& InProcessSystems();

// The `ref. system` value of an image header (any case, surrounding blanks
// ignored): plane (or nothing at all), latlong / lat/long, utm-NNn/s,
// spc83SSZ / spc27SSZ, else the parameter file NAME.ref beside the image
// in `imageFolder` (name as written, then lower, then upper case; .ref or
// .REF), then in $IDRISIDIR/georef. Never throws for bad input: a system
// not understood gives the Reason. Each system is resolved once a process
// (crs/system_cache.h).
TCrsResolution ResolveReferenceSystem(const std::string& refSystem, const std::string& imageFolder);

}  // namespace corvamap
