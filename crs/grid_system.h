#pragma once

#include <string>
#include <vector>

#include "crs/coordinate_system.h"
#include "engine/base/companion_file.h"
#include "engine/base/conversion_job.h"

namespace corvamap {

// The coordinate system that the job's header names in "ref. system". One
// named but not understood has as Reason a whole sentence naming it and what
// was missing, for a warning. A system named, not a plane, is resolved by
// the program's face (crs/system_resolver.h), which throws
// EBrokenInstallation when it cannot be loaded.
TCrsResolution SystemNamedByHeader(const TConversionJob& job);

// The files that carry a resolved system beside the job's grid (its
// OutputPath, SystemFilePair): GDAL's side file, with the grid's
// geotransform (GeoTransformOf) after the system, and the .prj of the
// grid's base name; without a system, the old ones of the grid's, to remove.
std::vector<TCompanionFile> SystemCompanions(const TCrsResolution& system,
                                             const TConversionJob& job);

// What to do about a system not understood, ending its warning: each
// program names its own way ("name it with --crs SPEC"); none by default.
void SetNameSystemHint(std::string hint);

// The files of `system` for the job's grid. A system named but not
// understood gives none and its reason as a warning box; a system without
// a .prj, why, likewise. A grid on standard output gets none, and a
// warning when it has a system.
void AttachSystem(TConversionJob& job, const TCrsResolution& system);

// AttachSystem with the system the job's header names. A broken
// installation is thrown as by SystemNamedByHeader.
void AttachSystemNamedByHeader(TConversionJob& job);

}  // namespace corvamap
