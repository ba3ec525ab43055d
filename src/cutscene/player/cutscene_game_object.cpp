/*
 * Plays clips on a spawned object through its ClipPlayer, which is added on demand by whichever of
 * Start and PlayAnimation runs first.
 */
#include "cutscene/player/cutscene_game_object.h"

#include <fmt/core.h>

#include "host/base/type.h"
#include "host/motion/clip_player.h"
#include "host/motion/cloth.h"
#include "host/scene/scene_object.h"

namespace Corvane::Cutscence {

void CutsceneGameObject::Describe(host::Type<CutsceneGameObject>& type) {
  type.AuthoredField("CutsceneObjectId", &CutsceneGameObject::CutsceneObjectId);
}

void CutsceneGameObject::PlayAnimation(std::shared_ptr<host::AnimationClip> clip, float crossFadeDelay) {
  Owner().SetActive(true);
  // An object that was inactive until now has not had its first frame.
  host::ClipPlayer& player = Owner().GetOrAddComponent<host::ClipPlayer>();
  // The index starts at -1 and is raised before use, so the first state is "clip0". A fresh name
  // for each call lets the same clip cross-fade into itself.
  const std::string state = fmt::format("clip{}", ++mClipIndex);
  player.AddClip(std::move(clip), state);
  player.CrossFade(state, crossFadeDelay);
}

void CutsceneGameObject::ClearClothTransformMotion() const {
  if (auto* cloth = Owner().GetComponent<host::Cloth>()) cloth->ClearTransformMotion();
}

void CutsceneGameObject::Start() { Owner().GetOrAddComponent<host::ClipPlayer>(); }

}  // namespace Corvane::Cutscence
