#pragma once

// The boundary of the coordinate system module, the one part of the
// program that links PROJ; the command line opens it only when a system is
// named. Plain C: the command line carries its own C++ library, the module
// uses the shared one, so no C++ object or exception may cross.

extern "C" {

// Comes zeroed; each string is from malloc, or null, and the caller's to
// free. Name, AuxXml and Prj are all set when there is a system.
struct TCrsModuleResult {
  char* Name;
  char* AuxXml;
  char* Prj;
  char* Reason;  // why there is no system, a --crs refused, or a failure
};

enum TCrsModuleStatus : int {
  CrsModuleResolved = 0,  // a system, or none with the Reason
  CrsModuleRefused = 1,   // --crs not understood: Reason is the message
  CrsModuleFailed = 2,    // e.g. out of memory: Reason is the message
};

// ReferenceSystem and CrsSpec of InProcessSystems() (crs/in_process_systems.h).
__attribute__((visibility("default"))) int corvamap_crs_resolve_reference(
    const char* refSystem, const char* imageFolder, TCrsModuleResult* result) noexcept;
__attribute__((visibility("default"))) int corvamap_crs_resolve_spec(
    const char* spec, TCrsModuleResult* result) noexcept;

using TResolveReferenceEntry = decltype(&corvamap_crs_resolve_reference);
using TResolveSpecEntry = decltype(&corvamap_crs_resolve_spec);
}

namespace corvamap {

inline constexpr const char* kResolveReferenceEntry = "corvamap_crs_resolve_reference";
inline constexpr const char* kResolveSpecEntry = "corvamap_crs_resolve_spec";

}  // namespace corvamap
