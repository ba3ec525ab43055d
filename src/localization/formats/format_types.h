/*
 * Declares the call that adds the culture classes to a registry.
 */
#pragma once

#include "host/base/object.h"

void RegisterFormatTypes(host::TypeRegistry& types);
