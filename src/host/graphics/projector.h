#pragma once

#include <memory>

#include "host/graphics/material.h"
#include "host/scene/component.h"

namespace host {

/// Casts a material along its object's z axis. That takes a shader, so it is kept as state and draws nothing. Main
/// thread only.
class Projector final : public Component {
 public:
  static void Describe(Type<Projector>& type);

  std::shared_ptr<Material> material;
};

}  // namespace host
