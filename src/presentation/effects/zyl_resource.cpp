/*
 * Lists the fields of an effect kind for the host's type system, each under a string equal to its
 * member name, so that the getters in the header return whatever values were authored there.
 */
#include "presentation/effects/zyl_resource.h"

#include "host/base/type.h"

namespace Zyl {

void ZylResourceObject::Describe(host::Type<ZylResourceObject>& type) {
  type.Authored("_inheritPosition", &ZylResourceObject::_inheritPosition);
  type.Authored("_inheritRotation", &ZylResourceObject::_inheritRotation);
  type.Authored("_inheritLocalScale", &ZylResourceObject::_inheritLocalScale);
  type.Authored("_onParentDestroy", &ZylResourceObject::_onParentDestroy);
  type.Authored("_enableLifeTime", &ZylResourceObject::_enableLifeTime);
  type.Authored("_lifeDuration", &ZylResourceObject::_lifeDuration);
  type.Authored("_description", &ZylResourceObject::_description);
}

}  // namespace Zyl
