/*
 * Enters AssetDependenceIndices in a type registry as a host::Object, under its name with the
 * namespace.
 */
#include "engine/indices/index_types.h"

#include "engine/indices/asset_dependence_indices.h"
#include "host/base/type.h"

namespace ZephonEngine {

void RegisterIndexTypes(host::TypeRegistry& types) {
  types.Add<AssetDependenceIndices, host::Object>("ZephonEngine.AssetDependenceIndices");
}

}  // namespace ZephonEngine
