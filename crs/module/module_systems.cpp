// The face of the command line: PROJ and the 40-odd libraries it brings
// are loaded, with the coordinate system module, only when a system is
// named, as a process per image of a plane would otherwise spend most of
// its time loading them.
#include "crs/module/module_systems.h"

#include <cstdlib>
#include <stdexcept>

#include "crs/module/crs_module_handle.h"

namespace corvamap {

namespace {

// Frees the module's strings however the resolution ends.
class TModuleResult {
 public:
  TModuleResult() = default;
  TModuleResult(const TModuleResult&) = delete;
  TModuleResult& operator=(const TModuleResult&) = delete;
  ~TModuleResult() {
    for (char* text : {result_.Name, result_.AuxXml, result_.Prj, result_.Reason}) std::free(text);
  }

  TCrsModuleResult* Get() { return &result_; }

  std::string Reason() const { return result_.Reason != nullptr ? result_.Reason : ""; }

  // Throws std::runtime_error for a failure inside the module.
  TCrsResolution Resolution(int status) const {
    if (status != CrsModuleResolved) throw std::runtime_error(Reason());
    if (result_.Name == nullptr) return {std::nullopt, Reason()};
    return {TCoordinateSystem{result_.Name, result_.AuxXml, result_.Prj}, Reason()};
  }

 private:
  TCrsModuleResult result_{};
};

// The module's entries; a broken installation when it cannot be loaded.
const TCrsModule& LoadedModule() {
  const TCrsModule& module = CrsModule();
  if (module.ResolveReference == nullptr) throw EBrokenInstallation(module.Failure);
  return module;
}

class TModuleSystems final : public TSystemResolver {
 public:
  TCrsResolution ReferenceSystem(const std::string& refSystem,
                                 const std::string& imageFolder) const override {
    const TCrsModule& module = LoadedModule();
    TModuleResult result;
    return result.Resolution(
        module.ResolveReference(refSystem.c_str(), imageFolder.c_str(), result.Get()));
  }

  TCrsResolution CrsSpec(const std::string& spec) const override {
    const TCrsModule& module = LoadedModule();
    TModuleResult result;
    const int status = module.ResolveSpec(spec.c_str(), result.Get());
    if (status == CrsModuleRefused) throw std::invalid_argument(result.Reason());
    return result.Resolution(status);
  }
};

}  // namespace

const TSystemResolver& ModuleSystems() {
  // Never destroyed, as the module it opens is never closed.
  static const TSystemResolver* const systems = new TModuleSystems;
  return *systems;
}

}  // namespace corvamap
