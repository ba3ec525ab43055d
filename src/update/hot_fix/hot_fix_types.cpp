/*
 * Registers the configuration hot fix with `host::Object` as its base; the name is a literal, so
 * renaming the class does not change it.
 */
#include "update/hot_fix/hot_fix_types.h"

#include "host/base/type.h"
#include "update/hot_fix/meta_expandition_system.h"

namespace ZephonEngine {

void RegisterHotFixTypes(host::TypeRegistry& types) {
  types.Add<MetaExpanditionSystem, host::Object>("MetaExpanditionSystem");
}

}  // namespace ZephonEngine
