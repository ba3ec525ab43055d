/*
 * Declares the single entry point that registers the rendering types.
 */
#pragma once

#include "host/base/object.h"

void RegisterRenderingTypes(host::TypeRegistry& types);
