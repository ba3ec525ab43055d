#pragma once

#include "engine/root/persistent_singleton.h"

/// The backdrop that covers the screen while the game restarts. Main thread only.
class RestartBG final : public PersistentSingleton<RestartBG> {
 public:
  static void Describe(host::Type<RestartBG>& type);

  void SetRestartBGActive(bool isActive) {
    if (Container) Container->SetActive(isActive);
  }

  host::Ref<host::SceneObject> Container;
};

void RegisterRestartTypes(host::TypeRegistry& types);
