#pragma once

#include "engine/versions/version_control.h"

// The rules that choose between two index records of one file or asset. Each comparison is positive when the newcomer
// is better, negative when it is worse, and 0 for a tie. Any thread.
namespace ZephonEngine {

/// Only the very same object ties: another of equal value is worse.
int FilterVersion(const Version* selected, const Version* toFilter);

/// The desired language fits best, the invariant one next, and any other worst.
int FilterLanguage(const Language* desired, const Language* selected, const Language* toFilter);

/// Whether the newcomer replaces `old`, which may be null: by version, then by language, and a tie goes to it.
bool DefaultFilter(const VersionControl* old, const Version* newVersion, const Language* newLang,
                   const Language* desired);

}  // namespace ZephonEngine
