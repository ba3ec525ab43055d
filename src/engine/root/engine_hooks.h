#pragma once

#include <functional>
#include <memory>

#include "engine/root/base_manager.h"
#include "host/base/world.h"

namespace ZephonEngine {

class BaseResourceManager;
class FileManager;

/// A manager that can be owned, initialised and handed out where its class is only declared.
template <class T>
struct OwnedManager {
  OwnedManager() = default;
  template <class Made>
  OwnedManager(const std::shared_ptr<Made>& made) : owner(made), manager(made.get()) {}

  std::shared_ptr<BaseManager> owner;
  T* manager = nullptr;
};

/// How the engine layer reaches what lies above it. The app installs these once, and they outlive a restart; one that
/// is left empty is skipped. Main thread only.
struct EngineHooks {
  static EngineHooks& Current() { return host::World::Get<EngineHooks>(); }

  std::function<OwnedManager<BaseResourceManager>(bool developMode)> make_resource_manager;
  std::function<OwnedManager<FileManager>()> make_file_manager;
  std::function<void()> restart_game;
};

}  // namespace ZephonEngine
