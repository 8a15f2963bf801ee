#pragma once

#include <optional>
#include <string_view>

namespace corvamap {

enum class TStatePlaneDatum { Nad83, Nad27 };

// The EPSG code of a state plane zone named as IDRISI names it: the state's
// two letters and the zone's number in the USGS (FIPS) order of that state,
// "tx1" for Texas North. NAD83 zones are the metre systems, NAD27 zones
// (Old Hawaiian for Hawaii) the US survey foot ones. None when EPSG has no
// such zone.
std::optional<int> StatePlaneEpsg(TStatePlaneDatum datum, std::string_view zone);

}  // namespace corvamap
