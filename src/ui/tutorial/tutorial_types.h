/*
 * Declares the function that registers the types of the tutorial.
 */
#pragma once

#include "host/base/object.h"

void RegisterTutorialTypes(host::TypeRegistry& types);
