#include "engine/writing/ordered_blocks.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/huge_buffer.h"

namespace corvamap {

namespace {

constexpr std::int64_t kNoBlock = -1;

// Block b goes to slot b mod (2 * workers), so a worker's consecutive
// blocks alternate between its two slots. A slot is
//   free       block == kNoBlock: its worker may claim it for its next block;
//   formatting block == b, !ready: the worker owns the buffer;
//   ready      block == b, ready: the writer owns the buffer until it frees it.
// All three fields change only under the mutex.
class TPipeline {
 public:
  // Raises when a worker cannot be started, after joining those that were.
  TPipeline(std::int64_t count, std::size_t capacity, int workers, const TFormatBlock& format)
      : count_(count), format_(format), workers_(workers) {
    slots_.resize(2 * static_cast<std::size_t>(workers_));
    for (TSlot& slot : slots_) slot.data = MakeHugeArray<char>(capacity);
    threads_.reserve(static_cast<std::size_t>(workers_));
    try {
      for (int w = 0; w < workers_; ++w) threads_.emplace_back([this, w] { Work(w); });
    } catch (...) {
      Abandon();
      throw;
    }
  }

  ~TPipeline() { Abandon(); }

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

  // Stops the workers after their current block and waits for them.
  void Abandon() {
    {
      std::lock_guard lock(mutex_);
      abandoned_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
  }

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

void FormatOnThisThread(std::int64_t count, std::size_t capacity, const TFormatBlock& format,
                        const TWriteBlock& write) {
  const THugeArray<char> buffer = MakeHugeArray<char>(capacity);
  for (std::int64_t b = 0; b < count; ++b) {
    const char* end = format(b, 0, buffer.get());
    write(buffer.get(), static_cast<std::size_t>(end - buffer.get()));
  }
}

}  // namespace

// Read once: asking reads a file, which a set of small images would do
// for each image.
int BlockWorkerCount() {
  static const int count = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return count;
}

void FormatBlocksInOrder(std::int64_t count, std::size_t capacity, int workers,
                         const TFormatBlock& format, const TWriteBlock& write) {
  if (count <= 0) return;
  // More workers than blocks would only wait. A single block has nothing to
  // overlap with: a thread would only cost its start, once per small image.
  workers = static_cast<int>(std::clamp<std::int64_t>(workers, 1, count));
  std::optional<TPipeline> pipeline;
  try {
    if (count > 1) pipeline.emplace(count, capacity, workers, format);
  } catch (const std::system_error&) {
    // A process or memory limit refused a thread: nothing has been written yet.
  } catch (const EOutOfMemory&) {
    // Too little memory for a buffer per slot; one may still do.
  }
  if (!pipeline) {
    FormatOnThisThread(count, capacity, format, write);
    return;
  }
  for (std::int64_t b = 0; b < count; ++b) pipeline->WriteNext(b, write);
}

}  // namespace corvamap
