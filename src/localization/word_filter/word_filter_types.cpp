/*
 * Adds `FilterSensitiveWords` to the type registry under its script name, with `host::Object` as
 * its base.
 */
#include "localization/word_filter/word_filter_types.h"

#include "host/base/type.h"
#include "host/base/type_registry.h"
#include "localization/word_filter/filter_sensitive_words.h"

void RegisterWordFilterTypes(host::TypeRegistry& types) {
  types.Add<FilterSensitiveWords, host::Object>("FilterSensitiveWords");
}
