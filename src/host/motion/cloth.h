#pragma once

#include "host/base/maths.h"
#include "host/scene/component.h"

namespace host {

/// The settings of a piece of cloth, kept as state: nothing is simulated. Main thread only.
class Cloth final : public Component {
 public:
  static void Describe(Type<Cloth>& type);

  /// How far its object has moved since it was enabled or last cleared: what a solver would make the cloth trail by.
  Vector3 TransformMotion() const;
  void ClearTransformMotion();

  Vector3 external_acceleration;
  Vector3 random_acceleration;
  /// Steps a second.
  float solver_frequency = 120;

 private:
  void OnEnable() override { ClearTransformMotion(); }

  Vector3 settled_at_;
};

}  // namespace host
