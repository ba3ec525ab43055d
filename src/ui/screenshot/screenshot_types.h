/*
 * Declares the function that registers the screenshot helper's type.
 */
#pragma once

#include "host/base/object.h"

void RegisterScreenshotTypes(host::TypeRegistry& types);
