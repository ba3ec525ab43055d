/*
 * Declares the function that registers the lists' types with a registry.
 */
#pragma once

#include "host/base/object.h"

void RegisterListTypes(host::TypeRegistry& types);
