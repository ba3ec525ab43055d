#pragma once

#include "host/base/maths.h"
#include "host/scene/component.h"

namespace host {

enum class LightShadows { None, Hard, Soft };

/// A light of the scene. Drawing is unlit, so it is kept as state. Main thread only.
class Light final : public Component {
 public:
  static void Describe(Type<Light>& type);

  Color color;
  float intensity = 1;
  LightShadows shadows = LightShadows::None;
};

}  // namespace host
