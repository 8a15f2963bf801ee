#include "engine/writing/ordered_blocks.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/writing/huge_buffer.h"

namespace corvamap {

namespace {

constexpr std::int64_t kNoBlock = -1;

class TPipeline {
 public:
  TPipeline(std::int64_t count, std::size_t capacity, const TFormatBlock& format)
      : count_(count), format_(format), workers_(BlockWorkerCount()) {
    // Two buffers per worker: it formats into one while the other is written.
    slots_.resize(2 * static_cast<std::size_t>(workers_));
    for (TSlot& slot : slots_) slot.data = MakeHugeArray<char>(capacity);
    for (int w = 0; w < workers_; ++w) threads_.emplace_back([this, w] { Work(w); });
  }

  ~TPipeline() {
    {
      std::lock_guard lock(mutex_);
      abandoned_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  // Waits for block b and passes it to `write`; raises its error instead.
  void WriteNext(std::int64_t b, const TWriteBlock& write) {
    TSlot& slot = SlotOf(b);
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return (slot.block == b && slot.ready) || failedBlock_ <= b; });
      if (failedBlock_ <= b) std::rethrow_exception(error_);
    }
    write(slot.data.get(), slot.length);
    {
      std::lock_guard lock(mutex_);
      slot.block = kNoBlock;
      slot.ready = false;
    }
    changed_.notify_all();
  }

 private:
  struct TSlot {
    THugeArray<char> data;
    std::size_t length = 0;
    std::int64_t block = kNoBlock;
    bool ready = false;
  };

  TSlot& SlotOf(std::int64_t b) { return slots_[static_cast<std::size_t>(b) % slots_.size()]; }

  void Work(int worker) {
    for (std::int64_t b = worker; b < count_; b += workers_) {
      TSlot& slot = SlotOf(b);
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock,
                      [&] { return abandoned_ || b > failedBlock_ || slot.block == kNoBlock; });
        if (abandoned_ || b > failedBlock_) return;
        slot.block = b;
      }
      if (!Format(b, worker, slot)) return;
    }
  }

  // Formats block b into its slot; false when it failed.
  bool Format(std::int64_t b, int worker, TSlot& slot) {
    bool formatted = true;
    try {
      const char* end = format_(b, worker, slot.data.get());
      std::lock_guard lock(mutex_);
      slot.length = static_cast<std::size_t>(end - slot.data.get());
      slot.ready = true;
    } catch (...) {
      formatted = false;
      std::lock_guard lock(mutex_);
      if (b < failedBlock_) failedBlock_ = b, error_ = std::current_exception();
    }
    changed_.notify_all();
    return formatted;
  }

  const std::int64_t count_;
  const TFormatBlock& format_;
  const int workers_;
  std::vector<TSlot> slots_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::int64_t failedBlock_ = std::numeric_limits<std::int64_t>::max();
  std::exception_ptr error_;
  bool abandoned_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

int BlockWorkerCount() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void FormatBlocksInOrder(std::int64_t count, std::size_t capacity, const TFormatBlock& format,
                         const TWriteBlock& write) {
  if (count <= 0) return;
  TPipeline pipeline(count, capacity, format);
  for (std::int64_t b = 0; b < count; ++b) pipeline.WriteNext(b, write);
}

}  // namespace corvamap
