#include "crs/proj_contexts.h"

#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <vector>

namespace corvamap {

struct TPooledContext {
  PJ_CONTEXT* context = nullptr;
  std::string lastError;  // what PROJ logged last as an error
};

namespace {

// PROJ logs "function: reason"; the reason alone is for the user.
void KeepLastError(void* data, int level, const char* message) {
  if (level != PJ_LOG_ERROR || message == nullptr) return;
  std::string_view text(message);
  if (text.starts_with("proj_")) {
    const std::size_t colon = text.find(": ");
    if (colon != std::string_view::npos) text.remove_prefix(colon + 2);
  }
  static_cast<TPooledContext*>(data)->lastError = text;
}

std::unique_ptr<TPooledContext> NewContext() {
  auto pooled = std::make_unique<TPooledContext>();
  pooled->context = proj_context_create();
  if (pooled->context == nullptr) throw std::bad_alloc();
  // Systems come from headers too: PROJ fetches nothing from the network.
  proj_context_set_enable_network(pooled->context, 0);
  // Nothing is printed: the errors are kept for the caller's message.
  proj_log_level(pooled->context, PJ_LOG_ERROR);
  proj_log_func(pooled->context, pooled.get(), KeepLastError);
  return pooled;
}

// The contexts not lent now. Made once and never destroyed, so that no
// resolution still running on another thread at exit loses its context.
class TContextPool {
 public:
  TPooledContext* Lend() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (!idle_.empty()) {
        TPooledContext* context = idle_.back();
        idle_.pop_back();
        return context;
      }
    }
    return NewContext().release();
  }

  void GiveBack(TPooledContext* context) {
    context->lastError.clear();
    const std::lock_guard<std::mutex> lock(mutex_);
    idle_.push_back(context);
  }

 private:
  std::mutex mutex_;
  std::vector<TPooledContext*> idle_;  // as many as resolutions ran at once
};

TContextPool& Pool() {
  static TContextPool* const pool = new TContextPool;
  return *pool;
}

}  // namespace

TLentContext::TLentContext() : context_(Pool().Lend()) {}

TLentContext::~TLentContext() {
  Pool().GiveBack(context_);
}

PJ_CONTEXT* TLentContext::get() const {
  return context_->context;
}

std::string TLentContext::LastError() const {
  return context_->lastError;
}

}  // namespace corvamap
