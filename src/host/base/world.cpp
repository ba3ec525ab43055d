/*
 * Tracks the single World and moves its services from publication to deletion. Adopt lists a
 * service and fills its slot, Retire empties the slot and parks the entry in dropped_, and
 * DeleteDropped shuts it down and erases it. The destructor drains both lists.
 */
#include "host/base/world.h"

#include <algorithm>
#include <stdexcept>

#include "host/base/log.h"
#include "host/base/main_thread.h"
#include "host/base/type_registry.h"

namespace host {
namespace {

World* current_world = nullptr;

}  // namespace

World::World() {
  if (current_world) throw std::logic_error("a World exists already");
  // Set before the Get calls below, because they reach this world through Current.
  current_world = this;
  // Made first so that they go last: any other service may use them until its end.
  Get<TypeRegistry>();
  Get<Log>();
  Get<MainThread>();
}

World::~World() {
  stop_.request_stop();
  // A service may make or drop others while it ends, so the shutdown pass and the dropped list are
  // gone through again after each deletion.
  do {
    while (ShutDownNewest()) {
    }
    DeleteDropped();
  } while (DeleteNewest());
  current_world = nullptr;
}

void World::DeleteDropped() {
  std::vector<Service>& dropped = Current().dropped_;
  while (!dropped.empty()) {
    // Taken off the list before it is called, so a service that drops another one here only adds
    // work for the loop.
    const Service service = dropped.back();
    dropped.pop_back();
    if (service.shutdown) service.shutdown(service.instance);
    service.erase(service.instance);
  }
}

std::stop_token World::StopToken() { return Current().stop_.get_token(); }

World& World::Current() {
  if (!current_world) throw std::logic_error("no World exists");
  return *current_world;
}

void World::Adopt(const Service& service) {
  // Get already holds the mutex when it leads here through Put, which is why it is recursive.
  const std::lock_guard lock(mutex_);
  services_.push_back(service);
  service.slot->store(service.instance, std::memory_order_release);
}

void World::Retire(Slot& slot) {
  const std::lock_guard lock(mutex_);
  const auto service = std::ranges::find(services_, &slot, &Service::slot);
  slot.store(nullptr, std::memory_order_release);
  if (service->object) service->object->MarkDestroyed();
  dropped_.push_back(*service);
  services_.erase(service);
}

// The lock is let go before a service is called: it may be joining a thread that still asks for other services.
bool World::ShutDownNewest() {
  std::unique_lock lock(mutex_);
  const auto service = std::find_if(services_.rbegin(), services_.rend(), [](const Service& s) { return s.shutdown; });
  if (service == services_.rend()) return false;
  void* const instance = service->instance;
  // Clearing the pointer marks the service as done, so the next search moves on to an older one.
  const auto shutdown = std::exchange(service->shutdown, nullptr);
  lock.unlock();
  shutdown(instance);
  return true;
}

bool World::DeleteNewest() {
  std::unique_lock lock(mutex_);
  if (services_.empty()) return false;
  const Service service = services_.back();
  services_.pop_back();
  service.slot->store(nullptr, std::memory_order_release);
  lock.unlock();
  service.erase(service.instance);
  return true;
}

}  // namespace host
