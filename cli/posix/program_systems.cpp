#include "cli/program_systems.h"

#include "crs/grid_system.h"
#include "crs/module/module_systems.h"

namespace corvamap {

// PROJ, in a module opened only when an image or --crs names a system.
void ChooseProgramSystems() {
  UseSystems(ModuleSystems());
  SetNameSystemHint("name the grid's system with --crs (EPSG:32630, utm-30n, a .ref file)");
}

}  // namespace corvamap
