/*
 * Declares the call that adds the fitter components to a registry.
 */
#pragma once

#include "host/base/object.h"

void RegisterFitterTypes(host::TypeRegistry& types);
