/*
 * Declares the call that adds the localization types to a registry.
 */
#pragma once

#include "host/base/object.h"

void RegisterLocalizationTypes(host::TypeRegistry& types);
