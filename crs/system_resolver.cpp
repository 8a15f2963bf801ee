/*
 * Holds the program's one resolver as a bare pointer, not owned; the release store pairs with the
 * acquire load, so a reader sees the object fully built.
 */
#include "crs/system_resolver.h"

#include <atomic>

namespace corvamap {

namespace {

std::atomic<const TSystemResolver*> chosenSystems{nullptr};

}  // namespace

void UseSystems(const TSystemResolver& systems) {
  chosenSystems.store(&systems, std::memory_order_release);
}

const TSystemResolver& ProgramSystems() {
  const TSystemResolver* systems = chosenSystems.load(std::memory_order_acquire);
  if (systems == nullptr) {
    throw std::logic_error("no face of the coordinate systems chosen (UseSystems in main)");
  }
  return *systems;
}

}  // namespace corvamap
