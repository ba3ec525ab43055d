/*
 * Declares the one call that adds the word filter to a registry.
 */
#pragma once

#include "host/base/object.h"

void RegisterWordFilterTypes(host::TypeRegistry& types);
