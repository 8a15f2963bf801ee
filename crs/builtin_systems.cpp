/*
 * Translates built-in names into EPSG codes by testing whole words first and then prefixes. A name
 * of no known form comes back as NotBuiltin, while one with a known prefix but no matching zone is
 * Invalid and carries a reason. BuiltinSystemNames builds its list separately from the same zone
 * limit and zone table, so a new kind of name has to be added in both places.
 */
#include "crs/builtin_systems.h"

#include <charconv>
#include <string>

#include "crs/state_plane_zones.h"
#include "crs/system_words.h"

namespace corvamap {

namespace {

constexpr int kWgs84 = 4326;
constexpr int kWgs84UtmNorth = 32600;
constexpr int kWgs84UtmSouth = 32700;
constexpr int kLastUtmZone = 60;

TBuiltinSystem EpsgSystem(int code) {
  return {TBuiltinSystem::Epsg, code, {}};
}

TBuiltinSystem InvalidSystem(std::string reason) {
  return {TBuiltinSystem::Invalid, 0, std::move(reason)};
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  // substr stops at the end of a shorter text, which then simply compares unequal.
  return text.substr(0, prefix.size()) == prefix;
}

// "utm-30n": the zone's digits and its hemisphere letter.
TBuiltinSystem UtmSystem(std::string_view name) {
  const std::string_view zone = name.substr(4);
  int number = 0;
  const char* end = zone.data() + zone.size();
  const auto [rest, error] = std::from_chars(zone.data(), end, number);
  // Exactly one character must follow the digits. The length test comes before the letter is read,
  // so "utm-30", which ends at its digits, is refused without reading past the name.
  if (error != std::errc() || rest + 1 != end || (*rest != 'n' && *rest != 's') || number < 1 ||
      number > kLastUtmZone) {
    return InvalidSystem("no UTM zone " + std::string(name) + " (zones are 1 to 60, n or s)");
  }
  // "utm-30n" gives 32600 + 30 = 32630, and "utm-30s" gives 32730.
  return EpsgSystem((*rest == 'n' ? kWgs84UtmNorth : kWgs84UtmSouth) + number);
}

TBuiltinSystem StatePlaneSystem(std::string_view name) {
  const TStatePlaneDatum datum =
      StartsWith(name, "spc83") ? TStatePlaneDatum::Nad83 : TStatePlaneDatum::Nad27;
  const std::optional<int> code = StatePlaneEpsg(datum, name.substr(5));
  if (!code) return InvalidSystem("no state plane zone " + std::string(name) + " known");
  return EpsgSystem(*code);
}

}  // namespace

TBuiltinSystem BuiltinSystem(std::string_view name) {
  if (NamesPlane(name)) return {TBuiltinSystem::Plane, 0, {}};
  if (name == "latlong" || name == "lat/long") return EpsgSystem(kWgs84);
  if (StartsWith(name, "utm-")) return UtmSystem(name);
  if (StartsWith(name, "spc83") || StartsWith(name, "spc27")) return StatePlaneSystem(name);
  return {};
}

std::vector<std::string> BuiltinSystemNames() {
  std::vector<std::string> names{"latlong", "lat/long"};
  for (const char* hemisphere : {"n", "s"}) {
    for (int zone = 1; zone <= kLastUtmZone; ++zone) {
      names.push_back("utm-" + std::to_string(zone) + hemisphere);
    }
  }
  for (const TStatePlaneZone& zone : StatePlaneZones()) {
    // A code of 0 means the zone has none under that datum, so a zone may add two names, one or
    // none.
    if (zone.nad83 != 0) names.push_back(std::string("spc83") + zone.code);
    if (zone.nad27 != 0) names.push_back(std::string("spc27") + zone.code);
  }
  return names;
}

}  // namespace corvamap
