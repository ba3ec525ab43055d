/*
 * Submits all the copies in one call, provided there is a mesh and the list sees the default
 * layer.
 */
#include "host/graphics/instanced_draw.h"

#include "host/scene/layers.h"

namespace host {

void InstancedDraw::Draw(DrawList& list) {
  if (mesh && list.Sees(kDefaultLayer)) list.AddInstances(*mesh, instances, Paint::From(material.get()));
}

}  // namespace host
