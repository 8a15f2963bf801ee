#pragma once

#include <stdexcept>
#include <string>

#include "crs/coordinate_system.h"

namespace corvamap {

// The faces of the resolving of coordinate systems: InProcessSystems()
// (crs/in_process_systems.h, PROJ linked in; the window and the tests),
// ModuleSystems() (crs/module/module_systems.h, the module the command line
// opens when a system is named) and BuiltinTextSystems()
// (crs/builtin_text_systems.h, the built-in names alone, for a build without
// PROJ). A program chooses its face with
// UseSystems; SystemNamedByHeader, AttachSystemNamedByHeader and ResolveCrsSpec resolve
// through it.
class TSystemResolver {
 public:
  TSystemResolver() = default;
  TSystemResolver(const TSystemResolver&) = delete;
  TSystemResolver& operator=(const TSystemResolver&) = delete;
  virtual ~TSystemResolver() = default;

  // The system an image header's `ref. system` names (ResolveReferenceSystem
  // of crs/in_process_systems.h).
  virtual TCrsResolution ReferenceSystem(const std::string& refSystem,
                                         const std::string& imageFolder) const = 0;

  // --crs SPEC other than "none" (ResolveCrsSpec of crs/coordinate_system.h):
  // a header's name, a parameter file, or what PROJ accepts; throws
  // std::invalid_argument with a one-line message when it names none. A
  // face that cannot read what names one (BuiltinTextSystems) gives none,
  // the Reason a whole sentence for a warning.
  virtual TCrsResolution CrsSpec(const std::string& spec) const = 0;
};

// A part of the program is missing or cannot be loaded: not the user's
// input but a broken installation. The message is one line.
class EBrokenInstallation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The face of this program, chosen once in main before any system is
// resolved (before threads start). `systems` lives as long as the process.
void UseSystems(const TSystemResolver& systems);

// The face chosen; throws std::logic_error when none was.
const TSystemResolver& ProgramSystems();

}  // namespace corvamap
