/*
 * Declares the one call that registers the shared UI types.
 */
#pragma once

#include "host/base/object.h"

void RegisterCommonUiTypes(host::TypeRegistry& types);
