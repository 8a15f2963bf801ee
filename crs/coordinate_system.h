#pragma once

#include <optional>
#include <string>

namespace corvamap {

// What a conversion writes beside its grid for a coordinate system.
struct TCoordinateSystem {
  std::string Name;    // e.g. "WGS 84 / UTM zone 30N", as PROJ names it
  std::string AuxXml;  // whole contents of NAME.grd.aux.xml
  std::string Prj;     // whole contents of NAME.prj (one line of ESRI WKT1, ending in "\n")
};

// Either a system, or none with the reason (Reason empty when none is
// meant: "plane", --crs none).
struct TCrsResolution {
  std::optional<TCoordinateSystem> System;
  std::string Reason;  // for the one warning line
};

// The `ref. system` value of an image header (any case, surrounding blanks
// ignored): plane (or nothing at all), latlong / lat/long, utm-NNn/s,
// spc83SSZ / spc27SSZ, else the parameter file NAME.ref beside the image
// in `imageFolder` (name as written, then lower, then upper case; .ref or
// .REF), then in $IDRISIDIR/georef. Never throws for bad input: a system
// not understood gives the Reason.
TCrsResolution ResolveReferenceSystem(const std::string& refSystem, const std::string& imageFolder);

// --crs SPEC: "none" (any case) gives no system and no Reason; else
// anything PROJ accepts (EPSG:32630, a PROJ string, WKT). Throws
// std::invalid_argument with a one-line message quoting the text when PROJ
// does not accept it.
TCrsResolution ResolveCrsSpec(const std::string& spec);

}  // namespace corvamap
