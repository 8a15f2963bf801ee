#pragma once

#include <string>

#include "crs/coordinate_system.h"

namespace corvamap {

// The system of the parameter file for `name` (FindRefFile): the EPSG one
// where it equals one, else named by the file's `ref. system` line.
// `unknownName` starts the Reason when there is no such file: why the name
// was not understood by itself. The file is read each time; PROJ's work is
// done once a process for each definition and title (crs/system_cache.h).
TCrsResolution SystemOfParameterFile(const std::string& name, const std::string& imageFolder,
                                     const std::string& unknownName);

// The system of the parameter file at `path`, as SystemOfParameterFile; the
// Reason starts with the file's path.
TCrsResolution SystemOfParameterFileAt(const std::string& path);

}  // namespace corvamap
