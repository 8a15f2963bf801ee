#pragma once

#include <functional>

#include "engine/base/progress.h"

namespace corvamap {
class TProgressDialog;
}

namespace corvamap::testing {

// Holds a conversion at its first progress report beyond `fraction` until
// a cancel is requested, so that it runs for as long as the test needs.
class THeldConversion {
 public:
  explicit THeldConversion(double fraction = -1);
  ~THeldConversion();
  THeldConversion(const THeldConversion&) = delete;
  THeldConversion& operator=(const THeldConversion&) = delete;

 private:
  ProgressHook previous_;
};

// Calls `act` with the "Converting" dialog once it shows.
void WhenProgressDialogShows(const std::function<void(TProgressDialog*)>& act);

}  // namespace corvamap::testing
