#include "crs/builtin_text_systems.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "crs/builtin_systems.h"
#include "crs/builtin_texts.h"
#include "crs/system_words.h"
#include "engine/base/visible_text.h"
#include "engine/reading/label_line.h"
#include "engine/reading/lower_case.h"

namespace corvamap {

namespace {

constexpr const char* kBuiltinOnly = "this build knows the built-in systems only";

// A name left out of the table at build time is a broken build, not input.
TCrsResolution TextsOfCode(int code) {
  const std::span<const TBuiltinText> texts = BuiltinTexts();
  const auto found =
      std::lower_bound(texts.begin(), texts.end(), code,
                       [](const TBuiltinText& text, int wanted) { return text.Code < wanted; });
  if (found == texts.end() || found->Code != code) {
    throw EBrokenInstallation("this build has no texts of EPSG:" + std::to_string(code));
  }
  return {TCoordinateSystem{found->Name, found->AuxXml, found->Prj}, found->Reason};
}

// As PROJ's face words a name that is no zone, then no parameter file.
std::string NotKnownReason(const TBuiltinSystem& builtin) {
  if (builtin.Kind == TBuiltinSystem::Invalid) return builtin.Reason + ", and " + kBuiltinOnly;
  return kBuiltinOnly;
}

TCrsResolution Resolved(const TBuiltinSystem& builtin) {
  if (builtin.Kind == TBuiltinSystem::Plane) return {};
  return TextsOfCode(builtin.Code);
}

bool IsKnown(const TBuiltinSystem& builtin) {
  return builtin.Kind == TBuiltinSystem::Plane || builtin.Kind == TBuiltinSystem::Epsg;
}

class TBuiltinTextSystems final : public TSystemResolver {
 public:
  TCrsResolution ReferenceSystem(const std::string& refSystem,
                                 const std::string& /*imageFolder*/) const override {
    const TBuiltinSystem builtin = BuiltinSystem(LowerCase(Trimmed(refSystem)));
    if (IsKnown(builtin)) return Resolved(builtin);
    return {std::nullopt, NotKnownReason(builtin)};
  }

  // Not refused, as PROJ's face would resolve it: the grid is still written.
  TCrsResolution CrsSpec(const std::string& spec) const override {
    const std::string name(Trimmed(spec));
    if (name.empty()) throw std::invalid_argument("--crs " + OneLine(spec) + ": names no system");
    const TBuiltinSystem builtin = BuiltinSystem(LowerCase(name));
    if (IsKnown(builtin)) return Resolved(builtin);
    return {std::nullopt, "Coordinate system \"" + ShortVisibleText(OneLine(name)) +
                              "\" of --crs not understood (" + NotKnownReason(builtin) +
                              "): no .prj or .grd.aux.xml is written"};
  }
};

}  // namespace

const TSystemResolver& BuiltinTextSystems() {
  // Never destroyed, as the other faces.
  static const TSystemResolver* const systems = new TBuiltinTextSystems;
  return *systems;
}

}  // namespace corvamap
