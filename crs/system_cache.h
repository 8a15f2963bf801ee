#pragma once

#include <functional>
#include <string>

#include "crs/coordinate_system.h"

namespace corvamap {

// The systems resolved so far in this process, by what defines them: an
// EPSG code, a --crs text, the definition and title read from a parameter
// file. Each image of a set naming the same system then costs no PROJ
// work. A system not understood is kept too, with its reason.
//
// `key` must hold everything the outcome depends on; `resolve` makes the
// outcome the first time (outside the lock: two threads may both make one,
// the same). What `resolve` throws is not kept. Safe from any thread.
TCrsResolution CachedSystem(const std::string& key, const std::function<TCrsResolution()>& resolve);

}  // namespace corvamap
