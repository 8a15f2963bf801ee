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

// --crs SPEC: "none" (any case) gives no system and no Reason; else
// anything PROJ accepts (EPSG:32630, a PROJ string, WKT), resolved by the
// program's face (crs/system_resolver.h). Throws std::invalid_argument with
// a one-line message quoting the text, and PROJ's reason, when PROJ does
// not accept it; EBrokenInstallation when the face cannot be loaded.
TCrsResolution ResolveCrsSpec(const std::string& spec);

}  // namespace corvamap
