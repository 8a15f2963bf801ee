/*
 * Resolves systems through PROJ under two failure rules: a header's name gives a result holding a
 * reason when a runtime error occurs, while a bad --crs value throws std::invalid_argument. Header
 * names are looked up among the built-in ones before ResolveRefSystem sees them; --crs text goes
 * to PROJ directly. A result with neither system nor reason stands for a plane or for a spec that
 * names no system.
 */
#include "crs/coordinate_system.h"

#include <stdexcept>
#include <string_view>

#include "crs/builtin_systems.h"
#include "crs/proj_handles.h"
#include "crs/ref_system.h"
#include "crs/system_files.h"
#include "crs/system_words.h"
#include "engine/reading/label_line.h"
#include "engine/reading/lower_case.h"

namespace corvamap {

namespace {

TCrsResolution FromEpsg(int code) {
  // Declared before the PJ so that it is destroyed after it; PROJ objects must not outlive their
  // context.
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
                                      const std::string& imageFolder) {
  const std::string name(Trimmed(refSystem));
  // Only this lookup uses lower case; ResolveRefSystem gets the name with its case kept.
  const TBuiltinSystem builtin = BuiltinSystem(LowerCase(name));
  try {
    switch (builtin.Kind) {
      case TBuiltinSystem::Plane:
        return {};
      case TBuiltinSystem::Epsg:
        return FromEpsg(builtin.Code);
      case TBuiltinSystem::Invalid:
      case TBuiltinSystem::NotBuiltin:
        // A name such as "utm-61n" still goes on to this step and takes its reason along; for
        // NotBuiltin the reason is empty.
        return ResolveRefSystem(name, imageFolder, builtin.Reason);
    }
  } catch (const std::runtime_error& error) {
    return {std::nullopt, error.what()};
  }
  return {};
}

TCrsResolution ResolveCrsSpec(const std::string& spec) {
  if (NamesNoSystem(spec)) return {};
  const TProjContext context = NewProjContext();
  const std::string definition = AsSystemDefinition(spec);
  const TPj crs(proj_create(context.get(), definition.c_str()));
  // proj_create also accepts objects that are not systems, such as conversions, hence the second
  // test.
  if (!crs || !proj_is_crs(crs.get())) {
    throw std::invalid_argument("--crs " + OneLine(spec) +
                                ": not a coordinate system that PROJ understands");
  }
  try {
    return DescribedAsEpsg(context.get(), crs.get());
  } catch (const std::runtime_error& error) {
    throw std::invalid_argument("--crs " + OneLine(spec) + ": " + error.what());
  }
}

}  // namespace corvamap
