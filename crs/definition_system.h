#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "crs/coordinate_system.h"

namespace corvamap {

// Whether a header's "ref. system" defines its system for PROJ instead of
// naming it: WKT ("PROJCS[...", "GEOGCRS[..."), an authority code
// ("EPSG:32630") or a PROJ string ("+proj=utm +zone=30").
bool IsSystemDefinition(std::string_view refSystem);

// Who wrote a definition: the user may name files for PROJ to read; a
// header is outside input and may not.
enum class TDefinitionSource : std::uint8_t { User, Header };

// The system a definition defines, described as the EPSG system it equals
// where there is one; else none and why, in PROJ's words where it gave
// some. A bare word must be a system's whole name (PROJ would take the
// nearest). From a header, a definition naming files (+init=, grid keys,
// a WKT parameter file) is refused before PROJ reads it: PROJ opens them.
TCrsResolution SystemOfDefinitionText(const std::string& text, TDefinitionSource source);

}  // namespace corvamap
