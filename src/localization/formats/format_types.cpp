/*
 * Adds the number and date formatting classes to the host's type registry, both with
 * `host::Object` as their base.
 */
#include "localization/formats/format_types.h"

#include "host/base/type.h"
#include "host/base/type_registry.h"
#include "localization/formats/culture_info.h"
#include "localization/formats/culture_local_info.h"

void RegisterFormatTypes(host::TypeRegistry& types) {
  types.Add<CultureInfo, host::Object>("CultureInfo");
  types.Add<CultureLocalInfo, host::Object>("CultureLocalInfo");
}
