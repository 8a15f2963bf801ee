#pragma once

#include <string>

#include "crs/ref_file.h"

namespace corvamap {

// A PROJ definition ("+proj=... +type=crs") of a parameter file's system,
// or why there is none (a projection not understood, a value missing).
struct TProjDefinition {
  std::string Definition;
  std::string Reason;
};

TProjDefinition ProjDefinitionOf(const TRefParameters& parameters);

}  // namespace corvamap
