/*
 * Declares the call that enters the appearance types in a registry.
 */
#pragma once

#include "host/base/object.h"

void RegisterAppearanceTypes(host::TypeRegistry& types);
