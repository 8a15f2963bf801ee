// The entries of the coordinate system module (see crs_module_abi.h).
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "crs/in_process_systems.h"
#include "crs/module/crs_module_abi.h"

namespace corvamap {

namespace {

// The copy comes from strdup, thus malloc, so the caller can free it across the C boundary. The
// throw ends as CrsModuleFailed in the entry that called Resolved.
char* CopyOut(const std::string& text) {
  char* copy = ::strdup(text.c_str());
  if (copy == nullptr) throw std::bad_alloc();
  return copy;
}

// If a copy throws midway, the strings already stored stay in the result, and the caller still
// frees them. Both outcomes, a system or none, return CrsModuleResolved; a null Name tells them
// apart.
int Resolved(const TCrsResolution& resolution, TCrsModuleResult* result) {
  if (resolution.System) {
    result->Name = CopyOut(resolution.System->Name);
    result->AuxXml = CopyOut(resolution.System->AuxXml);
    result->Prj = CopyOut(resolution.System->Prj);
  }
  if (!resolution.Reason.empty()) result->Reason = CopyOut(resolution.Reason);
  return CrsModuleResolved;
}

// Runs inside the catch blocks of noexcept entries, where a throw would end the process. So it
// uses plain strdup, and Reason is null if that fails.
int WithReason(int status, const char* reason, TCrsModuleResult* result) {
  std::free(result->Reason);
  result->Reason = ::strdup(reason);
  return status;
}

}  // namespace

}  // namespace corvamap

int corvamap_crs_resolve_reference(const char* refSystem, const char* imageFolder,
                                   TCrsModuleResult* result) noexcept {
  try {
    return corvamap::Resolved(corvamap::InProcessSystems().ReferenceSystem(refSystem, imageFolder),
                              result);
  } catch (const std::exception& error) {
    return corvamap::WithReason(CrsModuleFailed, error.what(), result);
  } catch (...) {
    return corvamap::WithReason(CrsModuleFailed, "unknown failure", result);
  }
}

int corvamap_crs_resolve_spec(const char* spec, TCrsModuleResult* result) noexcept {
  try {
    return corvamap::Resolved(corvamap::InProcessSystems().CrsSpec(spec), result);
  } catch (const std::invalid_argument& error) {
    // Must precede the std::exception handler, which would also catch std::invalid_argument and
    // report a refusal as a failure.
    return corvamap::WithReason(CrsModuleRefused, error.what(), result);
  } catch (const std::exception& error) {
    return corvamap::WithReason(CrsModuleFailed, error.what(), result);
  } catch (...) {
    return corvamap::WithReason(CrsModuleFailed, "unknown failure", result);
  }
}
