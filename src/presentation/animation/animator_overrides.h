#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/motion/animator.h"
#include "host/scene/scene_object.h"

// The scripts' tools for putting a unit's own clips over a shared controller. Every asset that they name must have been
// pooled. Main thread only.
namespace Corvane {

/// A new override controller on an animator, with a working list of its clips by the names of the base clips.
class AnimationClipOverrides {
 public:
  /// Wraps whatever controller the animator has now.
  explicit AnimationClipOverrides(host::Animator& animator);

  /// Null for a name that no base clip has.
  std::shared_ptr<host::AnimationClip> Get(std::string_view name) const;
  /// Does nothing for such a name.
  void Set(std::string_view name, std::shared_ptr<host::AnimationClip> clip);
  std::vector<std::string> Names() const;

  /// Nothing shows before this.
  void Apply() const { m_Controller->ApplyOverrides(m_Pairs); }

 private:
  std::shared_ptr<host::AnimatorOverrideController> m_Controller;
  std::vector<host::AnimatorOverrideController::ClipOverride> m_Pairs;
};

/// Builds the override controller of the animator beside it from several assets. Every call throws before `Init`, and
/// for a controller or extra clip that `Init` did not store.
class CombatUnitAnimatorHelper final : public host::Component {
 public:
  static void Describe(host::Type<CombatUnitAnimatorHelper>& type);

  /// A controller that is not pooled is left out; such a clip is kept as none. Throws for a repeated name.
  void Init(const std::vector<std::string>& controllerNameList, const std::vector<std::string>& extraClipNameList);

  void AddExtraClipOverride(std::string_view clipKey, std::string_view extraClipName);
  /// Without a `controllerClipKey` the controller is asked for `clipKey` itself.
  void AddControllerOverride(std::string_view clipKey, std::string_view controllerName,
                             std::optional<std::string_view> controllerClipKey);
  void AddControllerOverrideBatch(const std::vector<std::string>& clipKeyList, std::string_view controllerName);
  void ApplyOverrides() { WorkingList().Apply(); }

 private:
  AnimationClipOverrides& WorkingList();

  std::optional<AnimationClipOverrides> m_AnimationClipOverrides;
  host::TextMap<std::shared_ptr<host::AnimatorOverrideController>> m_Controllers;
  host::TextMap<std::shared_ptr<host::AnimationClip>> m_ExtraClips;
};

class AnimatorUtil {
 public:
  static void Describe(host::Type<AnimatorUtil>& type);

  /// Has the object's animator play the clips of the override asset, and the extra clip in place of the one that the
  /// key names. Whatever is missing gives a warning and changes nothing.
  static void ReplaceAnimatorController(host::Ref<host::SceneObject> gameObject,
                                        std::string_view overrideControllerPath,
                                        std::optional<std::string_view> extraClipKey,
                                        std::optional<std::string_view> extraClipPath);
};

}  // namespace Corvane
