/*
 * Declares the one call that registers the camera types.
 */
#pragma once

#include "host/base/object.h"

void RegisterCameraTypes(host::TypeRegistry& types);
