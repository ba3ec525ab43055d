/*
 * Registers the outlines both as authored content and as a field for scripts.
 */
#include "host/gui/composite_collider_2d.h"

#include "host/base/type.h"

namespace host {

void CompositeCollider2D::Describe(Type<CompositeCollider2D>& type) {
  type.Authored("paths", &CompositeCollider2D::paths);
  type.Field("Paths", &CompositeCollider2D::paths);
}

}  // namespace host
