/*
 * Declares the function that adds the bridge's types to a registry.
 */
#pragma once

#include "host/base/object.h"

void RegisterUiBridgeTypes(host::TypeRegistry& types);
