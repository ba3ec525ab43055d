/*
 * Declares the call that registers the sound types.
 */
#pragma once

#include "host/base/object.h"

void RegisterSoundTypes(host::TypeRegistry& types);
