/*
 * Registers Reporter as a host::Component under the name "Reporter".
 */
#include "engine/logging/logging_types.h"

#include "engine/logging/reporter.h"
#include "host/base/type.h"

void RegisterLoggingTypes(host::TypeRegistry& types) { types.Add<Reporter, host::Component>("Reporter"); }
