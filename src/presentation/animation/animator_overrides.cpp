/*
 * Puts chosen clips over the clips of an animator's controller. A new AnimationClipOverrides wraps
 * the controller and sets the wrapper on the animator at once, then collects replacements in its
 * own list, which reach the wrapper in one go through Apply. CombatUnitAnimatorHelper spreads this
 * over several script calls: Init stores the assets by name, the Add calls fill the list and
 * ApplyOverrides ends the round. AnimatorUtil does the whole in one call from a single asset.
 */
#include "presentation/animation/animator_overrides.h"

#include <algorithm>

#include "host/base/log.h"
#include "host/base/type.h"
#include "resources/facade/load_manager.h"

namespace Corvane {
namespace {

using ZephonEngine::LoadManager;

// Gives the first pair whose base clip has the name, or end. Taking the list by reference keeps
// the iterator valid after the return and lets it be const or not, as the caller's list is.
auto FindPair(auto& pairs, std::string_view name) {
  return std::ranges::find_if(pairs, [name](const auto& pair) { return pair.original->Name() == name; });
}

template <class T>
void StoreOnce(host::TextMap<T>& map, const std::string& name, T asset) {
  // A taken name leaves the map as it was, so the first asset stays when this throws.
  if (!map.emplace(name, std::move(asset)).second)
    throw std::invalid_argument(fmt::format("'{}' is listed twice", name));
}

template <class T>
const T& Stored(const host::TextMap<T>& map, std::string_view name) {
  const auto found = map.find(name);
  if (found == map.end()) throw std::invalid_argument(fmt::format("Init has stored no '{}'", name));
  return found->second;
}

}  // namespace

AnimationClipOverrides::AnimationClipOverrides(host::Animator& animator)
    : m_Controller(std::make_shared<host::AnimatorOverrideController>(animator.Controller())),
      m_Pairs(m_Controller->Overrides()) {
  animator.SetController(m_Controller);
}

std::shared_ptr<host::AnimationClip> AnimationClipOverrides::Get(std::string_view name) const {
  const auto found = FindPair(m_Pairs, name);
  return found == m_Pairs.end() ? nullptr : found->replacement;
}

void AnimationClipOverrides::Set(std::string_view name, std::shared_ptr<host::AnimationClip> clip) {
  if (const auto found = FindPair(m_Pairs, name); found != m_Pairs.end()) found->replacement = std::move(clip);
}

std::vector<std::string> AnimationClipOverrides::Names() const {
  std::vector<std::string> names;
  for (const auto& pair : m_Pairs) names.push_back(pair.original->Name());
  return names;
}

void CombatUnitAnimatorHelper::Describe(host::Type<CombatUnitAnimatorHelper>& type) {
  type.Method("Init", &CombatUnitAnimatorHelper::Init);
  type.Method("AddExtraClipOverride", &CombatUnitAnimatorHelper::AddExtraClipOverride);
  type.Method("AddControllerOverride", &CombatUnitAnimatorHelper::AddControllerOverride);
  type.Method("AddControllerOverrideBatch", &CombatUnitAnimatorHelper::AddControllerOverrideBatch);
  type.Method("ApplyOverrides", &CombatUnitAnimatorHelper::ApplyOverrides);
}

void CombatUnitAnimatorHelper::Init(const std::vector<std::string>& controllerNameList,
                                    const std::vector<std::string>& extraClipNameList) {
  auto* const animator = Owner().GetComponent<host::Animator>();
  if (!animator) throw std::logic_error(fmt::format("'{}' has no animator", Name()));
  // A second Init wraps what the animator has by then, and the list starts afresh from that.
  m_AnimationClipOverrides.emplace(*animator);

  const LoadManager& loader = LoadManager::Instance();
  m_Controllers.clear();
  for (const std::string& name : controllerNameList) {
    auto controller =
        loader.GetUnitOverrideAnimator(fmt::format("Generated/OverrideControllers/{}.overrideController", name));
    // The null test comes first, so an unpooled name listed twice does not throw, while a pooled
    // one does.
    if (controller) StoreOnce(m_Controllers, name, std::move(controller));
  }
  m_ExtraClips.clear();
  for (const std::string& name : extraClipNameList) {
    // Null goes in too: AddExtraClipOverride then finds the name and sets an empty replacement
    // instead of throwing.
    StoreOnce(m_ExtraClips, name, loader.GetUnitAnimation(fmt::format("Animations/Character/Abilities/{}.anim", name)));
  }
}

void CombatUnitAnimatorHelper::AddExtraClipOverride(std::string_view clipKey, std::string_view extraClipName) {
  WorkingList().Set(clipKey, Stored(m_ExtraClips, extraClipName));
}

void CombatUnitAnimatorHelper::AddControllerOverride(std::string_view clipKey, std::string_view controllerName,
                                                     std::optional<std::string_view> controllerClipKey) {
  // An absent key and an empty one count alike. With clipKey "Attack" and no other key the
  // controller is asked for "Attack"; with "Cast" it is asked for "Cast", and the result still
  // goes to "Attack".
  const std::string_view wanted = controllerClipKey.value_or("").empty() ? clipKey : *controllerClipKey;
  WorkingList().Set(clipKey, Stored(m_Controllers, controllerName)->ClipFor(wanted));
}

void CombatUnitAnimatorHelper::AddControllerOverrideBatch(const std::vector<std::string>& clipKeyList,
                                                          std::string_view controllerName) {
  AnimationClipOverrides& list = WorkingList();
  // Looked up ahead of the loop, so an unknown controller throws before a key is changed.
  const auto& controller = Stored(m_Controllers, controllerName);
  for (const std::string& key : clipKeyList) list.Set(key, controller->ClipFor(key));
}

AnimationClipOverrides& CombatUnitAnimatorHelper::WorkingList() {
  if (!m_AnimationClipOverrides) throw std::logic_error("Init has not been called");
  return *m_AnimationClipOverrides;
}

void AnimatorUtil::Describe(host::Type<AnimatorUtil>& type) {
  type.Static("ReplaceAnimatorController", &ReplaceAnimatorController);
}

void AnimatorUtil::ReplaceAnimatorController(host::Ref<host::SceneObject> gameObject,
                                             std::string_view overrideControllerPath,
                                             std::optional<std::string_view> extraClipKey,
                                             std::optional<std::string_view> extraClipPath) {
  if (!gameObject) return host::Log::Warning("gameObject == null");
  auto* const animator = gameObject->GetComponent<host::Animator>();
  if (!animator) return host::Log::Warning("animator == null");
  const LoadManager& loader = LoadManager::Instance();
  const auto asset = loader.GetUnitOverrideAnimator(overrideControllerPath);
  if (!asset) return host::Log::Warning("overrideControllerAsset == null");

  // Constructing the list already changes the animator, so the checks that can give up stand above
  // it.
  AnimationClipOverrides list(*animator);
  // Without a key the path is not looked at. A null result makes the loop below use the asset's
  // clip for that key too.
  const auto extra = extraClipKey.value_or("").empty() ? nullptr : loader.GetUnitAnimation(extraClipPath.value_or(""));
  for (const std::string& name : list.Names())
    list.Set(name, extra && name == extraClipKey ? extra : asset->ClipFor(name));
  list.Apply();
}

}  // namespace Corvane
