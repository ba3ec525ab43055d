#include "host/motion/motion_types.h"

#include "host/base/type.h"
#include "host/motion/animation_clip.h"
#include "host/motion/animator_controller.h"

namespace host {

void RegisterMotionTypes(TypeRegistry& types) {
  types.Add<AnimationClip, Asset>("Host.AnimationClip");
  types.Add<AnimatorController, Asset>("Host.AnimatorController");
  types.Add<AnimatorOverrideController, AnimatorController>("Host.AnimatorOverrideController");
}

}  // namespace host
