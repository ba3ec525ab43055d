#pragma once

#include <memory>
#include <vector>

#include "host/graphics/display.h"
#include "host/graphics/material.h"
#include "host/graphics/mesh.h"

namespace host {

/// Many copies of one mesh as one draw, on the default layer. Its owner fills it in place, and it is drawn in every
/// frame from `Display::Show` to `Display::Hide`. Main thread only.
class InstancedDraw final : public Drawable {
 public:
  void Draw(DrawList& list) override;

  /// Null draws nothing.
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  /// Where each copy lies in the world.
  std::vector<Matrix4> instances;
  /// Laid over the material's. Element i of an array belongs to instance i.
  ShaderProperties properties;
  bool casts_shadows = true;
};

}  // namespace host
