#pragma once

#include <vector>

#include "host/base/maths.h"
#include "host/scene/component.h"

namespace host {

/// Flat outlines for scripts to read and set. Nothing collides with them. Main thread only.
class CompositeCollider2D final : public Component {
 public:
  static void Describe(Type<CompositeCollider2D>& type);

  /// Closed polygons, in its object's space.
  std::vector<std::vector<Vector2>> paths;
};

}  // namespace host
