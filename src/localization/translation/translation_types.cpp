/*
 * Adds `LiveData` to the type registry under its script name, with `host::Object` as its base.
 */
#include "localization/translation/translation_types.h"

#include "host/base/type.h"
#include "host/base/type_registry.h"
#include "localization/translation/live_data.h"

void RegisterTranslationTypes(host::TypeRegistry& types) { types.Add<LiveData, host::Object>("LiveData"); }
