#pragma once

#include "crs/coordinate_system.h"
#include "fuzz_support.h"

namespace corvamap::fuzzing {

// A resolution is a system with its two texts, a system without a .prj and
// why, or no system and why; never neither, never an empty side file.
inline void CheckResolution(const TCrsResolution& resolved) {
  if (!resolved.System) {
    if (resolved.Reason.empty()) Fail("no system and no reason");
    return;
  }
  if (resolved.System->AuxXml.empty()) Fail("an empty side file");
  if (resolved.System->Prj.empty() == resolved.Reason.empty()) {
    Fail("a .prj with a reason, or neither");
  }
}

}  // namespace corvamap::fuzzing
