/*
 * Declares the one call that adds the translation type to a registry.
 */
#pragma once

#include "host/base/object.h"

void RegisterTranslationTypes(host::TypeRegistry& types);
