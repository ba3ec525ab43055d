#pragma once

#include <string_view>

#include "host/base/value.h"

/// The built-in table of the updater's texts and limits, with one object for each display language.
inline constexpr const char* kUpdateWordsPath = "Config/GameUpdateWords";

/// That language's object, or the English one when it has none; nil without either. Throws `host::ValueError` for text
/// that is not JSON. Any thread.
host::Value ParseUpdateWords(std::string_view table, std::string_view language);

/// The same for the current display language. Main thread only.
host::Value UpdateWordsOfDisplayLanguage(std::string_view table);
