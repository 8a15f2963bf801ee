#include "shell/preview/preview_runner.h"

#include <QMetaObject>
#include <QPointer>
#include <exception>
#include <new>
#include <system_error>
#include <utility>

#include "engine/base/errors.h"

namespace corvamap {

TPreviewRunner::TPreviewRunner(THandlers handlers, QObject* parent)
    : QObject(parent), handlers_(std::move(handlers)) {}

TPreviewRunner::~TPreviewRunner() {
  Stop();
}

void TPreviewRunner::Start(const TConversionJob& job, TPreviewRoom room, bool withRange) {
  Stop();
  const unsigned generation = generation_;
  try {
    worker_ = std::jthread([this, job, room, withRange, generation](std::stop_token stop) {
      Run(job, room, withRange, std::move(stop), generation);
    });
  } catch (const std::system_error&) {
    // A process limit refused the thread: no picture rather than a blocked window.
    handlers_.Failed(tr("No picture: no thread could be started for it."));
  }
}

// The worker stops between rows or blocks, so the wait is short.
void TPreviewRunner::Stop() {
  ++generation_;
  if (worker_.joinable()) {
    worker_.request_stop();
    worker_.join();
  }
}

// On the worker: what it finds is handed to the window's thread.
void TPreviewRunner::Run(const TConversionJob& job, TPreviewRoom room, bool withRange,
                         std::stop_token stop, unsigned generation) {
  const TPreviewControl control{stop, {}};
  try {
    std::optional<TImagePreview> preview = SampleImagePreview(job, room, control);
    if (!preview) return;
    auto shared = std::make_shared<const TImagePreview>(std::move(*preview));
    Deliver(generation, [this, shared] { handlers_.Sampled(shared); });
    if (!withRange) return;
    const std::optional<TValueRange> range = KeptCellsRange(job, control);
    if (range) Deliver(generation, [this, range] { handlers_.RangeFound(*range); });
  } catch (const Exception& error) {
    const QString reason = QString::fromStdString(error.what());
    Deliver(generation, [this, reason] { handlers_.Failed(reason); });
  } catch (const std::bad_alloc&) {
    Deliver(generation, [this] { handlers_.Failed(QString::fromLatin1(EOutOfMemory().what())); });
  }
}

void TPreviewRunner::Deliver(unsigned generation, std::function<void()> handler) {
  {
    const std::lock_guard lock(deliveredLock_);
    delivered_.push_back({generation, std::move(handler)});
  }
  QMetaObject::invokeMethod(this, &TPreviewRunner::TakeDelivered, Qt::QueuedConnection);
}

// On the window's thread: what a later request replaced is dropped.
void TPreviewRunner::TakeDelivered() {
  std::vector<TDelivered> taken;
  {
    const std::lock_guard lock(deliveredLock_);
    taken.swap(delivered_);
  }
  for (const TDelivered& one : taken) {
    if (one.generation == generation_) one.handler();
  }
}

}  // namespace corvamap
