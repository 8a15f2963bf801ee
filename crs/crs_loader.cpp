// ResolveReferenceSystem and ResolveCrsSpec for the command line: PROJ and
// the 40-odd libraries it brings are loaded, with the coordinate system
// module, only when a system is named, as a process per image of a plane
// would otherwise spend most of its time loading them.
#include <cstdlib>
#include <stdexcept>

#include "crs/coordinate_system.h"
#include "crs/crs_module_handle.h"
#include "crs/system_words.h"

namespace corvamap {

namespace {

const std::string kNotLoaded = "the coordinate system module could not be loaded: ";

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

}  // namespace

TCrsResolution ResolveReferenceSystem(const std::string& refSystem,
                                      const std::string& imageFolder) {
  if (NamesPlane(refSystem)) return {};
  const TCrsModule& module = CrsModule();
  if (module.ResolveReference == nullptr) return {std::nullopt, kNotLoaded + module.Failure};
  TModuleResult result;
  return result.Resolution(
      module.ResolveReference(refSystem.c_str(), imageFolder.c_str(), result.Get()));
}

TCrsResolution ResolveCrsSpec(const std::string& spec) {
  if (NamesNoSystem(spec)) return {};
  const TCrsModule& module = CrsModule();
  if (module.ResolveSpec == nullptr) {
    throw std::invalid_argument("--crs " + OneLine(spec) + ": " + kNotLoaded + module.Failure);
  }
  TModuleResult result;
  const int status = module.ResolveSpec(spec.c_str(), result.Get());
  if (status == CrsModuleRefused) throw std::invalid_argument(result.Reason());
  return result.Resolution(status);
}

}  // namespace corvamap
