#pragma once

#include <string>

#include "crs/module/crs_module_abi.h"

namespace corvamap {

// The entries of the coordinate system module, or why it could not be
// loaded (Failure, with the entries null): one line naming the module and
// the places it was looked for, as a broken installation.
struct TCrsModule {
  TResolveReferenceEntry ResolveReference = nullptr;
  TResolveSpecEntry ResolveSpec = nullptr;
  std::string Failure;
};

// The module, loaded on first use and kept for the process's life: PROJ
// keeps state that a dlclose would pull from under it.
const TCrsModule& CrsModule();

}  // namespace corvamap
