#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/conversion_job.h"
#include "engine/front/image_preview.h"
#include "engine/writing/cell_range.h"

namespace corvamap {

// Samples an image for the preview on a worker thread, never blocking the
// window: a new Start stops the sampling in progress, and only the latest
// request's results arrive, on the window's thread.
class TPreviewRunner : public QObject {
  Q_OBJECT

 public:
  struct THandlers {
    std::function<void(std::shared_ptr<const TImagePreview>)> Sampled;
    std::function<void(const QString& reason)> Failed;
    // The range of the kept cells that are not blank, when asked for.
    std::function<void(TValueRange range)> RangeFound;
  };

  explicit TPreviewRunner(THandlers handlers, QObject* parent = nullptr);
  ~TPreviewRunner() override;
  TPreviewRunner(const TPreviewRunner&) = delete;
  TPreviewRunner& operator=(const TPreviewRunner&) = delete;

  // `job` as after its header was read, with the contraction and the blank
  // cells chosen; `withRange` also finds the range of the other cells.
  void Start(const TConversionJob& job, TPreviewRoom room, bool withRange);
  // Stops the sampling in progress; nothing more arrives.
  void Stop();

 private:
  void Run(const TConversionJob& job, TPreviewRoom room, bool withRange, std::stop_token stop,
           unsigned generation);
  void Deliver(unsigned generation, std::function<void()> handler);
  void TakeDelivered();

  struct TDelivered {
    unsigned generation;
    std::function<void()> handler;
  };

  THandlers handlers_;
  unsigned generation_ = 0;
  // Handed over under a lock of our own: the queued call's locks are Qt's,
  // which the thread checker does not see.
  std::mutex deliveredLock_;
  std::vector<TDelivered> delivered_;
  std::jthread worker_;
};

}  // namespace corvamap
