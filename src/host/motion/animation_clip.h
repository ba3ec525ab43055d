#pragma once

#include "host/base/asset.h"

namespace host {

/// One authored animation. Shared, like every asset. Main thread only.
class AnimationClip final : public Asset {};

}  // namespace host
