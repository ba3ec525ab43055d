#include "update/extra_packages/extra_package_types.h"

#include "host/base/type.h"
#include "update/extra_packages/separater_downloader.h"

void RegisterExtraPackageTypes(host::TypeRegistry& types) {
  types.Add<SeparaterDownloader, host::Component>("SeparaterDownloader");
}
