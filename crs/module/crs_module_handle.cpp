/*
 * Finds the coordinate system module on disk, loads it and looks up its two entries, once per
 * process. CrsModule() returns the cached outcome of OpenCrsModule, which takes the first existing
 * file among CrsModulePlaces(). Each step that fails ends in Broken, so callers get null entries
 * and a one-line Failure instead of an exception.
 */
#include "crs/module/crs_module_handle.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

#include "crs/module/module_location.h"

namespace corvamap {

namespace {

// dlerror clears its message once read, so it is called once and copied. Line breaks become blanks
// to keep the failure on one line.
std::string LastDlError() {
  const char* error = ::dlerror();
  std::string text = error != nullptr ? error : "unknown error";
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

std::string PlacesText(const std::vector<std::string>& places) {
  std::string text;
  for (const std::string& place : places) text += (text.empty() ? "" : ", then ") + place;
  return text;
}

// The one line of a module that cannot be loaded.
TCrsModule Broken(const std::vector<std::string>& places, const std::string& reason) {
  std::string failure = "Broken installation: the coordinate system module " +
                        std::string(CORVAMAP_CRS_MODULE_NAME) + " could not be loaded";
  if (!places.empty()) failure += " (looked for at " + PlacesText(places) + ")";
  return {nullptr, nullptr, failure + ": " + reason};
}

// The first place that holds a file; "" when none does.
std::string ModulePath(const std::vector<std::string>& places) {
  // Existence alone decides: a file that is there but cannot be loaded ends the search, and later
  // places are not tried.
  for (const std::string& place : places) {
    if (::access(place.c_str(), F_OK) == 0) return place;
  }
  return {};
}

TCrsModule OpenCrsModule() {
  const std::vector<std::string> places = CrsModulePlaces();
  if (places.empty()) return Broken(places, "the program's own path is unknown");
  const std::string path = ModulePath(places);
  if (path.empty()) return Broken(places, "it is in none of these places");
  // RTLD_NOW makes an unresolved function fail here, not at its first call; RTLD_LOCAL keeps the
  // module's symbols from resolving those of libraries loaded later.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return Broken(places, LastDlError());
  TCrsModule module;
  module.ResolveReference =
      reinterpret_cast<TResolveReferenceEntry>(::dlsym(handle, kResolveReferenceEntry));
  module.ResolveSpec = reinterpret_cast<TResolveSpecEntry>(::dlsym(handle, kResolveSpecEntry));
  if (module.ResolveReference == nullptr || module.ResolveSpec == nullptr) {
    return Broken(places, LastDlError());
  }
  return module;
}

}  // namespace

const TCrsModule& CrsModule() {
  // Initialised once even when threads race. A failure is kept too, so there is no second attempt.
  static const TCrsModule module = OpenCrsModule();
  return module;
}

}  // namespace corvamap
