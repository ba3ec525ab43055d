/*
 * Enters `Preferences` in a type registry as the static type "Host.Preferences".
 */
#include "host/io/io_types.h"

#include "host/base/type.h"
#include "host/io/preferences.h"

namespace host {

void RegisterIoTypes(TypeRegistry& types) { types.AddStatic<Preferences>("Host.Preferences"); }

}  // namespace host
