/*
 * Declares the call that registers the update flow's panel types.
 */
#pragma once

#include "host/base/object.h"

void RegisterUpdateFlowTypes(host::TypeRegistry& types);
