#include "crs/coordinate_system.h"

#include <stdexcept>
#include <string_view>

#include "crs/builtin_systems.h"
#include "crs/epsg_match.h"
#include "crs/proj_handles.h"
#include "crs/system_files.h"
#include "engine/reading/lower_case.h"

namespace corvamap {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The spec as one line, for a message.
std::string OneLine(std::string_view text) {
  std::string line(Trimmed(text));
  for (char& c : line) {
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  }
  return line;
}

// The EPSG system that `crs` equals, else `crs` itself, described.
TCrsResolution Described(PJ_CONTEXT* context, const PJ* crs) {
  const TPj epsg = EpsgEquivalent(context, crs);
  return {DescribeSystem(context, epsg ? epsg.get() : crs), {}};
}

TCrsResolution FromEpsg(int code) {
  const TProjContext context = NewProjContext();
  const std::string name = "EPSG:" + std::to_string(code);
  const TPj crs(proj_create(context.get(), name.c_str()));
  if (!crs) return {std::nullopt, "PROJ's database has no " + name};
  return {DescribeSystem(context.get(), crs.get()), {}};
}

// PROJ reads "+proj=utm +zone=30" as a conversion unless told it is a system.
std::string AsSystemDefinition(std::string_view spec) {
  std::string definition(Trimmed(spec));
  if (!definition.empty() && definition.front() == '+' &&
      definition.find("+type=crs") == std::string::npos) {
    definition += " +type=crs";
  }
  return definition;
}

}  // namespace

TCrsResolution ResolveReferenceSystem(const std::string& refSystem,
                                      const std::string& /*imageFolder*/) {
  const std::string name(Trimmed(refSystem));
  const TBuiltinSystem builtin = BuiltinSystem(LowerCase(name));
  try {
    switch (builtin.Kind) {
      case TBuiltinSystem::Plane:
        return {};
      case TBuiltinSystem::Epsg:
        return FromEpsg(builtin.Code);
      case TBuiltinSystem::Invalid:
        return {std::nullopt, builtin.Reason};
      case TBuiltinSystem::NotBuiltin:
        break;
    }
  } catch (const std::runtime_error& error) {
    return {std::nullopt, error.what()};
  }
  return {std::nullopt, "unknown reference system " + name};
}

TCrsResolution ResolveCrsSpec(const std::string& spec) {
  if (LowerCase(Trimmed(spec)) == "none") return {};
  const TProjContext context = NewProjContext();
  const std::string definition = AsSystemDefinition(spec);
  const TPj crs(proj_create(context.get(), definition.c_str()));
  if (!crs || !proj_is_crs(crs.get())) {
    throw std::invalid_argument("--crs " + OneLine(spec) +
                                ": not a coordinate system that PROJ understands");
  }
  try {
    return Described(context.get(), crs.get());
  } catch (const std::runtime_error& error) {
    throw std::invalid_argument("--crs " + OneLine(spec) + ": " + error.what());
  }
}

}  // namespace corvamap
