#include "crs/system_cache.h"

#include <map>
#include <mutex>

namespace corvamap {

namespace {

// More distinct systems than a run ever names; past it the cache starts anew.
constexpr std::size_t kMostSystems = 256;

class TSystemCache {
 public:
  bool Find(const std::string& key, TCrsResolution& found) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto entry = systems_.find(key);
    if (entry == systems_.end()) return false;
    found = entry->second;
    return true;
  }

  void Keep(const std::string& key, const TCrsResolution& resolution) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (systems_.size() >= kMostSystems) systems_.clear();
    systems_.emplace(key, resolution);
  }

 private:
  std::mutex mutex_;
  std::map<std::string, TCrsResolution> systems_;
};

// Never destroyed: a resolution may still run on another thread at exit.
TSystemCache& Cache() {
  static TSystemCache* const cache = new TSystemCache;
  return *cache;
}

}  // namespace

TCrsResolution CachedSystem(const std::string& key,
                            const std::function<TCrsResolution()>& resolve) {
  TCrsResolution resolution;
  if (Cache().Find(key, resolution)) return resolution;
  resolution = resolve();
  Cache().Keep(key, resolution);
  return resolution;
}

}  // namespace corvamap
