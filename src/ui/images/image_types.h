/*
 * Declares a single function, which takes the type registry by reference.
 */
#pragma once

#include "host/base/object.h"

void RegisterImageTypes(host::TypeRegistry& types);
