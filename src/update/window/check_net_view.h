#pragma once

#include "host/scene/scene_object.h"

/// A window that tells of a missing network, made from the update window's template. Main thread only.
class CheckNetView {
 public:
  static constexpr float NormalSceenConfig = 1.77f;
  static constexpr float ScreenCalculateError = 0.1f;

  /// The screen is clearly wider than 16 to 9.
  static bool IsEdgeToEdgeDevice();

  /// Replaces one that is open. Once there is a network, its button closes it and starts the update again.
  static void OpenWindow();

 private:
  static void Retry();

  host::Ref<host::SceneObject> CheckNetWindow;
};
