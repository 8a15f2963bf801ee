#pragma once

namespace corvamap::testing {

// A parameter file as IDRISI writes one: a Gauss-Krüger zone on the
// Potsdam datum (DHDN), shifted to WGS 84 by three parameters.
inline constexpr const char* kGaussKrugerRef =
    "ref. system : Gauss-Kruger zone 3 on Potsdam\n"
    "projection  : Transverse Mercator\n"
    "datum       : Potsdam\n"
    "delta WGS84 : 606 23 413\n"
    "ellipsoid   : Bessel 1841\n"
    "major s-ax  : 6377397.155\n"
    "minor s-ax  : 6356078.963\n"
    "origin long : 9\n"
    "origin lat  : 0\n"
    "origin X    : 3500000\n"
    "origin Y    : 0\n"
    "scale fac   : 1\n"
    "units       : m\n"
    "parameters  : 0\n";

}  // namespace corvamap::testing
