/*
 * Declares the one call that registers the platform types with the host.
 */
#pragma once

#include "host/base/object.h"

void RegisterPlatformTypes(host::TypeRegistry& types);
