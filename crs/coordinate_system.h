#pragma once

#include <optional>
#include <string>

namespace corvamap {

// What a conversion writes beside its grid for a coordinate system.
struct TCoordinateSystem {
  std::string Name;    // e.g. "WGS 84 / UTM zone 30N", as PROJ names it
  std::string AuxXml;  // NAME.grd.aux.xml of the system; SystemCompanions adds the grid's place
  // Whole contents of NAME.prj (one line of ESRI WKT1, ending in "\n"); empty
  // when a parameter file shifts a datum that no ESRI reader knows.
  std::string Prj;
};

// Either a system, or none with the reason (Reason empty when none is
// meant: "plane", --crs none). Beside a system, Reason says why it has no .prj.
struct TCrsResolution {
  std::optional<TCoordinateSystem> System;
  std::string Reason;  // for the one warning line
};

// --crs SPEC: "none" or "plane" (any case) gives no system and no Reason,
// without the face; else, resolved once by the program's face
// (crs/system_resolver.h), a name an image header may give (latlong,
// utm-30n, spc83tx1), then a parameter file (a path to a .ref file, or
// NAME.ref in the current folder, then in $IDRISIDIR/georef), then anything
// PROJ accepts (EPSG:32630, a PROJ string, WKT). Throws
// std::invalid_argument with a one-line message quoting the text and why
// (no such UTM or state plane zone, the parameter file's fault, PROJ's
// reason); EBrokenInstallation when the face cannot be loaded.
TCrsResolution ResolveCrsSpec(const std::string& spec);

}  // namespace corvamap
