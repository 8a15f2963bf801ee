/*
 * Finds the coordinate system module on disk, opens it with dlopen and looks up its two entry
 * points. A failure is not thrown: it comes back as null entries with a text, so callers test an
 * entry before calling through it.
 */
#include "crs/crs_module_handle.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

#include "crs/module_location.h"

namespace corvamap {

namespace {

std::string LastDlError() {
  const char* error = ::dlerror();
  return error != nullptr ? error : "unknown error";
}

// The first place that holds a file, else the last, whose dlerror then
// says it is missing.
std::string ModulePath(const std::vector<std::string>& places) {
  for (const std::string& place : places) {
    if (::access(place.c_str(), F_OK) == 0) return place;
  }
  return places.back();
}

TCrsModule OpenCrsModule() {
  const std::vector<std::string> places = CrsModulePlaces();
  if (places.empty()) return {nullptr, nullptr, "the program's own path is unknown"};
  // RTLD_NOW makes an unresolved symbol fail here, where its text can be reported, not later in
  // the middle of a call.
  void* handle = ::dlopen(ModulePath(places).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return {nullptr, nullptr, LastDlError()};
  TCrsModule module;
  module.ResolveReference =
      reinterpret_cast<TResolveReferenceEntry>(::dlsym(handle, kResolveReferenceEntry));
  module.ResolveSpec = reinterpret_cast<TResolveSpecEntry>(::dlsym(handle, kResolveSpecEntry));
  if (module.ResolveReference == nullptr || module.ResolveSpec == nullptr) {
    return {nullptr, nullptr, LastDlError()};
  }
  return module;
}

}  // namespace

const TCrsModule& CrsModule() {
  // A failed load is kept too, so it is not tried again.
  static const TCrsModule module = OpenCrsModule();
  return module;
}

}  // namespace corvamap
