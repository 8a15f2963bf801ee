#include "cli/program_systems.h"

#include "crs/builtin_text_systems.h"
#include "crs/grid_system.h"

namespace corvamap {

// The built-in names alone, whose texts PROJ wrote when the program was
// built: no PROJ where it runs.
void ChooseProgramSystems() {
  UseSystems(BuiltinTextSystems());
  SetNameSystemHint("name the grid's system with --crs (utm-30n, latlong, spc83tx1)");
}

}  // namespace corvamap
