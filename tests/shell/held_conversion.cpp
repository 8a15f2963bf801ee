/*
 * Holds a conversion in its progress report until a cancel is requested, and lets a test act on
 * the progress dialog meanwhile. The thread that reports progress is the one that waits, while the
 * dialog is looked for by a timer, which needs a running event loop.
 */
#include "held_conversion.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/base/cancel.h"
#include "shell/worker/progress_dialog.h"

namespace corvamap::testing {

namespace {

using namespace std::chrono_literals;

void WaitForCancel() {
  // The time limit lets a test that never cancels go on.
  const auto end = std::chrono::steady_clock::now() + 30s;
  while (!CancelRequested() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(1ms);
  }
}

}  // namespace

THeldConversion::THeldConversion(double fraction)
    : previous_(SetProgressHook([fraction](double reached) {
        if (reached > fraction) WaitForCancel();
      })) {}

THeldConversion::~THeldConversion() {
  SetProgressHook(std::move(previous_));
}

void WhenProgressDialogShows(const std::function<void(TProgressDialog*)>& act) {
  // Tries again every 10 ms until the dialog is visible; `act` is copied, as the call returns
  // before the timer fires.
  QTimer::singleShot(10, qApp, [act] {
    auto* dialog = qobject_cast<TProgressDialog*>(QApplication::activeModalWidget());
    if (dialog != nullptr && dialog->isVisible()) {
      act(dialog);
    } else {
      WhenProgressDialogShows(act);
    }
  });
}

}  // namespace corvamap::testing
