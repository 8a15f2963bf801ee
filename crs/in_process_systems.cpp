#include "crs/in_process_systems.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "crs/builtin_systems.h"
#include "crs/definition_system.h"
#include "crs/proj_contexts.h"
#include "crs/proj_handles.h"
#include "crs/ref_file_lookup.h"
#include "crs/ref_system.h"
#include "crs/system_cache.h"
#include "crs/system_files.h"
#include "crs/system_words.h"
#include "engine/reading/label_line.h"
#include "engine/reading/lower_case.h"

namespace corvamap {

namespace {

TCrsResolution SystemOfEpsgCode(int code) {
  const std::string name = "EPSG:" + std::to_string(code);
  return CachedSystem("epsg\n" + name, [&]() -> TCrsResolution {
    const TLentContext context;
    const TPj crs(proj_create(context.get(), name.c_str()));
    if (!crs) return {std::nullopt, "PROJ's database has no " + name};
    return {DescribeSystem(context.get(), crs.get()), {}};
  });
}

// The system of a --crs text, or none with the whole message refusing it.
TCrsResolution SystemOfSpec(const std::string& spec) {
  TCrsResolution system = SystemOfDefinitionText(spec, TDefinitionSource::User);
  if (!system.System) system.Reason = "--crs " + OneLine(spec) + ": " + system.Reason;
  return system;
}

bool EndsWithRef(std::string_view name) {
  return name.size() > 4 && LowerCase(name.substr(name.size() - 4)) == ".ref";
}

// The parameter file a --crs text names: a path to a .ref file, else NAME.ref
// in the current folder, then in $IDRISIDIR/georef (FindRefFile); "" for none.
std::string ParameterFileOfSpec(const std::string& name) {
  std::error_code error;
  if (EndsWithRef(name) && std::filesystem::is_regular_file(name, error)) return name;
  return FindRefFile(name, ".");
}

// --crs TEXT: IDRISI's own names first, then a parameter file, then what
// PROJ accepts; none with the whole message refusing it, or none and no
// message for "plane".
TCrsResolution SystemOfCrsText(const std::string& spec) {
  const std::string name(Trimmed(spec));
  if (name.empty()) return SystemOfSpec(spec);
  const std::string refused = "--crs " + OneLine(spec) + ": ";
  const TBuiltinSystem builtin = BuiltinSystem(LowerCase(name));
  try {
    if (builtin.Kind == TBuiltinSystem::Plane) return {};
    if (builtin.Kind == TBuiltinSystem::Epsg) {
      TCrsResolution system = SystemOfEpsgCode(builtin.Code);
      if (!system.System) system.Reason = refused + system.Reason;
      return system;
    }
    const std::string path = ParameterFileOfSpec(name);
    if (!path.empty()) {
      TCrsResolution system = SystemOfParameterFileAt(path);
      if (!system.System) system.Reason = refused + system.Reason;
      return system;
    }
  } catch (const std::runtime_error& error) {
    return {std::nullopt, refused + error.what()};
  }
  if (builtin.Kind == TBuiltinSystem::Invalid) return {std::nullopt, refused + builtin.Reason};
  if (EndsWithRef(name)) return {std::nullopt, refused + "no parameter file " + name};
  return SystemOfSpec(spec);
}

class TInProcessSystems final : public TSystemResolver {
 public:
  TCrsResolution ReferenceSystem(const std::string& refSystem,
                                 const std::string& imageFolder) const override {
    return ResolveReferenceSystem(refSystem, imageFolder);
  }

  TCrsResolution CrsSpec(const std::string& spec) const override {
    TCrsResolution resolution = SystemOfCrsText(spec);
    if (!resolution.System && !resolution.Reason.empty()) {
      throw std::invalid_argument(resolution.Reason);
    }
    return resolution;
  }
};

}  // namespace

const TSystemResolver& InProcessSystems() {
  // Never destroyed: the window may resolve on a worker thread at exit.
  static const TSystemResolver* const systems = new TInProcessSystems;
  return *systems;
}

TCrsResolution ResolveReferenceSystem(const std::string& refSystem,
                                      const std::string& imageFolder) {
  const std::string name(Trimmed(refSystem));
  if (IsSystemDefinition(name)) return SystemOfDefinitionText(name, TDefinitionSource::Header);
  const TBuiltinSystem builtin = BuiltinSystem(LowerCase(name));
  try {
    switch (builtin.Kind) {
      case TBuiltinSystem::Plane:
        return {};
      case TBuiltinSystem::Epsg:
        return SystemOfEpsgCode(builtin.Code);
      case TBuiltinSystem::Invalid:
      case TBuiltinSystem::NotBuiltin:
        return SystemOfParameterFile(name, imageFolder, builtin.Reason);
    }
  } catch (const std::runtime_error& error) {
    return {std::nullopt, error.what()};
  }
  return {};
}

}  // namespace corvamap
