// The tests resolve in-process, chosen as the window's main chooses it.
#include <gtest/gtest.h>

#include "crs/in_process_systems.h"

namespace corvamap {
namespace {

class TInProcessChoice : public ::testing::Environment {
 public:
  void SetUp() override { UseSystems(InProcessSystems()); }
};

const ::testing::Environment* const kChoice =
    ::testing::AddGlobalTestEnvironment(new TInProcessChoice);

}  // namespace
}  // namespace corvamap
