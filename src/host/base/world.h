#pragma once

#include <atomic>
#include <concepts>
#include <memory>
#include <mutex>
#include <stop_token>
#include <vector>

#include "host/base/object.h"

namespace host {

/// The owner of all process-wide state. `main` makes one, each test makes its own, and only one exists at a time.
///
/// State lives in services: one object per C++ type, made on first use. Nothing else may be a mutable static.
///
/// The world ends in two passes, each from the newest service to the oldest. First the stop token fires and every
/// service that has a public `Shutdown()` gets that call, while all others still stand: there the scene destroys its
/// objects and threads are joined. Then the services are deleted.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  /// The service of that type, made on first use. Any thread may ask; the service says who may use it.
  template <class T>
  static T& Get() {
    if (T* service = Find<T>()) return *service;
    const std::lock_guard lock(Current().mutex_);
    if (T* service = Find<T>()) return *service;
    return Put(std::make_unique<T>());
  }

  /// The service of that type, or null when it has not been made.
  template <class T>
  static T* Find() {
    return static_cast<T*>(slot_<T>.load(std::memory_order_acquire));
  }

  /// Makes `service` the one of its type, dropping any other.
  template <class T>
  static T& Put(std::unique_ptr<T> service) {
    Drop<T>();
    Service entry{.slot = &slot_<T>, .instance = service.get(), .erase = [](void* p) { delete static_cast<T*>(p); }};
    if constexpr (requires { service->Shutdown(); }) entry.shutdown = [](void* p) { static_cast<T*>(p)->Shutdown(); };
    if constexpr (std::derived_from<T, Object>) entry.object = service.get();
    Current().Adopt(entry);
    return *service.release();
  }

  /// Forgets the service of that type, so that the next `Get` makes a new one. Its handles test false at once, but
  /// it is deleted only at the end of the frame, so a service may drop itself. Main thread only.
  template <class T>
  static void Drop() {
    if (Find<T>()) Current().Retire(slot_<T>);
  }

  /// Deletes the dropped services. The frame loop calls it.
  static void DeleteDropped();

  /// Fires when the world begins to end. Whatever blocks on another thread must give up then.
  static std::stop_token StopToken();

 private:
  using Slot = std::atomic<void*>;

  struct Service {
    Slot* slot = nullptr;
    void* instance = nullptr;
    void (*erase)(void*) = nullptr;
    void (*shutdown)(void*) = nullptr;
    Object* object = nullptr;
  };

  static World& Current();
  void Adopt(const Service& service);
  void Retire(Slot& slot);
  bool ShutDownNewest();
  bool DeleteNewest();

  template <class T>
  static inline Slot slot_{nullptr};

  std::recursive_mutex mutex_;
  std::vector<Service> services_;
  std::vector<Service> dropped_;
  std::stop_source stop_;
};

}  // namespace host
