#include "update/download/target_claim.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <unordered_set>

#include "host/base/world.h"

namespace ZephonEngine {

struct TargetClaim::Registry {
  std::mutex mutex;
  std::condition_variable_any released;
  std::unordered_set<std::string> claimed;
};

TargetClaim::TargetClaim(const std::string& path)
    : registry_(host::World::Get<Registry>()), path_(std::filesystem::path(path).lexically_normal()) {
  std::unique_lock lock(registry_.mutex);
  held_ =
      registry_.released.wait(lock, host::World::StopToken(), [this] { return !registry_.claimed.contains(path_); });
  if (held_) registry_.claimed.insert(path_);
}

TargetClaim::~TargetClaim() {
  if (!held_) return;
  const std::lock_guard lock(registry_.mutex);
  registry_.claimed.erase(path_);
  registry_.released.notify_all();
}

}  // namespace ZephonEngine
