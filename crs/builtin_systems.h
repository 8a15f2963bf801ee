#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvamap {

// What IDRISI's own names for systems mean, without any parameter file.
struct TBuiltinSystem {
  enum TKind { NotBuiltin, Plane, Epsg, Invalid } Kind = NotBuiltin;
  int Code = 0;        // the EPSG code, for Epsg
  std::string Reason;  // for Invalid: a UTM or state plane name naming no zone
};

// `name` folded to lower case and without surrounding blanks.
TBuiltinSystem BuiltinSystem(std::string_view name);

// Every name BuiltinSystem gives an EPSG system for, as written in lower
// case (latlong, lat/long, utm-1n to utm-60s, each state plane zone of
// either datum that EPSG has): the systems a build without PROJ still knows.
std::vector<std::string> BuiltinSystemNames();

}  // namespace corvamap
