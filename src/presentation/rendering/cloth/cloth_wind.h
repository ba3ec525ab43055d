#pragma once

#include <vector>

#include "host/motion/cloth.h"

/// Blows one wind, along its object's z axis and with random gusts, into every cloth that is active on its first
/// frame. Main thread only.
class ClothWind final : public host::Component {
 public:
  static void Describe(host::Type<ClothWind>& type);

  float windStrength = 25;
  /// The weights of the three axes in the jitter, and also how many degrees a gust may turn about x, y and z.
  float forwardRandomStrength = 0;
  float upRandomStrength = 0;
  float rightRandomStrength = 0;
  float randomVibrationStrength = 1;
  /// The shortest and the longest pause between gusts, in seconds that the time scale does not touch.
  host::Vector2 randomTimeStep{0, 10};
  /// Replaces each cloth's own accelerations, rather than adding to them.
  bool overrideWind = true;

 private:
  struct Driven {
    host::Ref<host::Cloth> cloth;
    host::Vector3 baseDirection;
    host::Vector3 baseRandomDirection;
  };

  void Start() override;
  void FixedUpdate() override;

  host::Routine Gusts();

  host::Vector3 windRandomRotation;
  std::vector<Driven> clothArr;
};
