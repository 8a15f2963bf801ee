#include "shell/worker/conversion_runner.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/base/cancel.h"
#include "engine/base/defer.h"
#include "engine/base/message_box.h"
#include "engine/base/progress.h"
#include "shell/dialogs/focus_keeper.h"
#include "shell/worker/input_blocker.h"
#include "shell/worker/progress_dialog.h"
#include "shell/worker/thread_hand_off.h"

namespace corvamap {

namespace {

using namespace std::chrono_literals;

// A conversion shorter than this shows no dialog.
constexpr auto kDialogDelay = 500ms;
constexpr auto kBarInterval = 50ms;

// Runs `action` on the user-interface thread and waits for it.
void OnInterfaceThread(const std::function<void()>& action) {
  if (QThread::currentThread() == qApp->thread()) {
    action();
    return;
  }
  HandOver(&action);
  QMetaObject::invokeMethod(
      qApp,
      [&action] {
        TakeOver(&action);
        action();
        HandOver(&action);
      },
      Qt::BlockingQueuedConnection);
  TakeOver(&action);
}

// The dialog of one conversion: shown once the conversion has run for the
// delay with no message box open, fed from the progress the worker records.
class TProgressShow {
 public:
  TProgressShow(QWidget* window, const QString& imageName) : dialog_(imageName, window) {
    QObject::connect(&dialog_, &QDialog::rejected, &RequestCancel);
    delay_.setSingleShot(true);
    delay_.setInterval(kDialogDelay);
    QObject::connect(&delay_, &QTimer::timeout, &dialog_, [this] { ShowDialog(); });
    bar_.setInterval(kBarInterval);
    QObject::connect(&bar_, &QTimer::timeout, &dialog_, [this] { Refresh(); });
    delay_.start();
  }

  // Called on the worker.
  void Record(double fraction) { fraction_.store(fraction); }
  void Rename(const QString& text) {
    const std::lock_guard lock(nameMutex_);
    name_ = text;
  }

  // A box pauses the wait: the dialog never covers a box.
  void ShowBox(const MessageBoxHook& show, const TMessageBox& box) {
    delay_.stop();
    show(box);
    if (!dialog_.isVisible()) delay_.start();
  }

 private:
  void ShowDialog() {
    Refresh();
    dialog_.show();
    bar_.start();
  }

  void Refresh() {
    dialog_.SetFraction(fraction_.load());
    const std::lock_guard lock(nameMutex_);
    if (name_) dialog_.SetImageName(*std::exchange(name_, std::nullopt));
  }

  TProgressDialog dialog_;
  QTimer delay_;
  QTimer bar_;
  std::atomic<double> fraction_{0};
  std::mutex nameMutex_;
  std::optional<QString> name_;  // a new name not shown yet
};

// Runs `convert`, keeping its error, if any.
std::exception_ptr RunKeepingError(const std::function<void()>& convert) {
  try {
    convert();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

// Runs `convert` on a worker while an event loop runs here; the worker's
// error, if any. When a process limit refuses the worker, `convert` runs on
// this thread instead: the same grid, the window not redrawn meanwhile.
std::exception_ptr RunOnWorker(const std::function<void()>& convert) {
  QEventLoop loop;
  std::exception_ptr error;
  std::optional<std::thread> worker;
  try {
    worker.emplace([&] {
      error = RunKeepingError(convert);
      QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
  } catch (const std::system_error&) {
    return RunKeepingError(convert);
  }
  loop.exec();
  worker->join();
  return error;
}

}  // namespace

void RunConversion(QWidget* window, const QString& imageName,
                   const std::function<void()>& convert) {
  RunConversion(window, imageName, [&convert](const ConvertingName&) { convert(); });
}

void RunConversion(QWidget* window, const QString& imageName,
                   const std::function<void(const ConvertingName& rename)>& convert) {
  std::exception_ptr error;
  {
    const TFocusKeeper focus;
    const TInputBlocker blocker(window);
    TProgressShow show(window, imageName);
    // The engine's boxes are shown on this thread; its progress feeds the
    // dialog and still reaches the hook it replaced, on the worker.
    MessageBoxHook boxes;
    boxes = SetMessageBoxHook([&show, &boxes](const TMessageBox& box) {
      OnInterfaceThread([&] { show.ShowBox(boxes, box); });
    });
    ProgressHook progress;
    progress = SetProgressHook([&show, &progress](double fraction) {
      show.Record(fraction);
      if (progress) progress(fraction);
    });
    const TDefer restore([&] {
      SetProgressHook(std::move(progress));
      SetMessageBoxHook(std::move(boxes));
    });
    ClearCancel();
    const ConvertingName rename = [&show](const QString& text) { show.Rename(text); };
    error = RunOnWorker([&] { convert(rename); });
  }
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const ECancelled&) {
    return;
  }
}

}  // namespace corvamap
