#pragma once

#include "app/options.h"

namespace app {

enum ExitStatus { kQuit = 0, kFailed = 1, kBadUsage = 2, kTimedOut = 3 };

/// Makes a world, loads the boot scene and runs frames until the game quits, a signal asks it to, or the time is up.
/// Throws `UsageError`.
ExitStatus RunClient(const Options& options);

}  // namespace app
