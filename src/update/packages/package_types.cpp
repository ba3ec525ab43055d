#include "update/packages/package_types.h"

#include "host/base/type.h"
#include "update/packages/assets_updater.h"

void RegisterPackageUpdaterTypes(host::TypeRegistry& types) {
  types.Add<AssetsUpdater, host::Component>("AssetsUpdater");
}
