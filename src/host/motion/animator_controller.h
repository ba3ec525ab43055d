#pragma once

#include "host/base/asset.h"

namespace host {

/// The states of an animator. Shared, like every asset. Main thread only.
class AnimatorController : public Asset {};

/// A controller that plays another's states with some of the clips replaced.
class AnimatorOverrideController final : public AnimatorController {};

}  // namespace host
