#pragma once

#include <memory>
#include <string>

#include "host/motion/animation_clip.h"
#include "host/scene/component.h"

namespace Corvane::Cutscence {

/// What the steps hold of a spawned actor or prop. Main thread only.
class CutsceneGameObject final : public host::Component {
 public:
  static void Describe(host::Type<CutsceneGameObject>& type);

  /// Activates the object, and cross-fades to the clip as a new state: "clip0", then "clip1".
  void PlayAnimation(std::shared_ptr<host::AnimationClip> clip, float crossFadeDelay);
  /// Keeps the object's cloth, if it has one, from swinging after a sudden move.
  void ClearClothTransformMotion() const;

  std::string CutsceneObjectId;

 private:
  void Start() override;

  int mClipIndex = -1;
};

}  // namespace Corvane::Cutscence
