/*
 * Ties both registered names, `material` and `Material`, to the same member.
 */
#include "host/graphics/projector.h"

#include "host/base/type.h"

namespace host {

void Projector::Describe(Type<Projector>& type) {
  type.Authored("material", &Projector::material);
  type.Field("Material", &Projector::material);
}

}  // namespace host
