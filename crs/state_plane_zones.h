#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace corvamap {

enum class TStatePlaneDatum { Nad83, Nad27 };

// One state plane zone as IDRISI names it, with its EPSG codes.
struct TStatePlaneZone {
  const char* code;  // state letters and USGS zone number
  int nad83;         // 0: EPSG has no NAD83 system for the zone
  int nad27;         // 0: nor a NAD27 one
};

// Every zone known, one a state plane name (for the test that sweeps them
// against PROJ's database).
std::span<const TStatePlaneZone> StatePlaneZones();

// The EPSG code of a state plane zone named as IDRISI names it: the state's
// two letters and the zone's number in the USGS (FIPS) order of that state,
// "tx1" for Texas North. NAD83 zones are the metre systems, NAD27 zones
// (Old Hawaiian for Hawaii) the US survey foot ones. None when EPSG has no
// such zone.
std::optional<int> StatePlaneEpsg(TStatePlaneDatum datum, std::string_view zone);

}  // namespace corvamap
