#pragma once

#include <optional>

#include "host/motion/cloth.h"
#include "presentation/rendering/cloth/cloth_warm_up.h"

// Both keep the cloth beside them from reacting to their object's movement, and do nothing without one. Main thread
// only.

/// Also warms a new cloth up: it is off for a moment, and solved more finely for a while.
class ClothJittering final : public host::Component {
 public:
  static void Describe(host::Type<ClothJittering>& type);

 private:
  void Awake() override;
  void Update() override;

  float _lockTime = 0.25f;
  float _preloadedTime = 0.75f;
  float _targetClothFrequency = 200;

  host::Ref<host::Cloth> _clothComponent;
  std::optional<ClothWarmUp> _warmUp;
  float _timer = 0;
  float _lockTimer = 0;
  bool _preloaded = false;
  bool _prelocked = false;
};

/// For the cloth of the boot scene.
class ClothJitteringForLauncher final : public host::Component {
 public:
  static void Describe(host::Type<ClothJitteringForLauncher>& type);

  /// Switches the cloth off for `switchTime`, which the time scale does not touch.
  host::Routine switchCloth();

  float switchTime = 0.01f;

 private:
  void Start() override;
  void Update() override;

  host::Ref<host::Cloth> cloth;
};
