/*
 * Declares the function that adds the startup component to a registry.
 */
#pragma once

#include "host/base/object.h"

void RegisterStartupTypes(host::TypeRegistry& types);
