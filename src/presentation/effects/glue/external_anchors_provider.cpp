/*
 * Answers anchor names with the caster's targets or with projectiles launched at them.
 * `GetAnchorTransformList` picks the answer, `Launch` walks the targets, and `CreateProjectile`
 * makes and starts each copy. The copies are remembered until `Clear`, and a hit on the main
 * target comes back as an effect event on the caster.
 */
#include "presentation/effects/glue/external_anchors_provider.h"

#include "host/base/type.h"
#include "host/scene/scene_object.h"
#include "presentation/effects/zyl_game_object.h"

namespace Corvane {

void ExternalAnchorsProvider::Describe(host::Type<ExternalAnchorsProvider>& type) {
  type.Authored("m_Projectile", &ExternalAnchorsProvider::m_Projectile);
  type.Authored("m_ProjectileOrigin", &ExternalAnchorsProvider::m_ProjectileOrigin);
  type.Authored("m_ProjectileHitEvent", &ExternalAnchorsProvider::m_ProjectileHitEvent);

  type.Method("AddTarget", &ExternalAnchorsProvider::AddTarget);
  type.Method("Clear", &ExternalAnchorsProvider::Clear);
}

void ExternalAnchorsProvider::Clear() {
  m_Targets.clear();
  for (const host::Ref<Projectile>& projectile : m_CreatedProjectiles) {
    if (projectile) projectile->Owner().Destroy();
  }
  m_CreatedProjectiles.clear();
}

auto ExternalAnchorsProvider::GetAnchorTransformList(std::string_view anchor) -> std::optional<Transforms> {
  // `Start` clears everything, so a projectile launched before it would be destroyed at once.
  if (!m_Started) return std::nullopt;
  if (anchor == "EveryTarget") return m_Targets;
  if (anchor == "ProjectilesFlyToEveryTarget") return Launch(m_Targets.size());

  // Guards only the main target's anchors. The two above answer with an empty list when there are
  // no targets, these with none.
  if (m_Targets.empty() || !m_Targets.front()) return std::nullopt;
  if (anchor == "MainTarget") return Transforms{m_Targets.front()};
  if (anchor == "ProjectileFlyToMainTarget") {
    if (Transforms launched = Launch(1); !launched.empty()) return launched;
  }
  return std::nullopt;
}

void ExternalAnchorsProvider::Start() {
  m_Started = true;
  Clear();
}

auto ExternalAnchorsProvider::Launch(std::size_t count) -> Transforms {
  Transforms launched;
  for (std::size_t i = 0; i < std::min(count, m_Targets.size()); ++i) {
    // A copy that can't be made is skipped, so the answer may be shorter than `count`.
    if (const Projectile* projectile = CreateProjectile(m_Targets[i], i == 0)) {
      launched.emplace_back(projectile->GetTransform());
    }
  }
  return launched;
}

Projectile* ExternalAnchorsProvider::CreateProjectile(host::Ref<host::Transform> target, bool isMainTarget) {
  if (!m_Projectile) return nullptr;
  host::SceneObject& copy = m_Projectile->Instantiate();
  auto* const projectile = copy.GetComponent<Projectile>();
  if (!projectile) {
    copy.Destroy();
    return nullptr;
  }
  // Must precede `Init`, which takes the flight's start from the current position.
  copy.GetTransform().SetPosition((m_ProjectileOrigin ? *m_ProjectileOrigin : GetTransform()).Position());
  std::function<void()> on_hit;
  // Only the first target's projectile reports its hit: a launch at three targets sends the event
  // once.
  if (isMainTarget) on_hit = host::Guarded(this, &ExternalAnchorsProvider::OnMainTargetHit);
  projectile->Init(target.Get(), std::move(on_hit));
  m_CreatedProjectiles.emplace_back(projectile);
  return projectile;
}

void ExternalAnchorsProvider::OnMainTargetHit() const {
  auto* const caster = Owner().GetComponent<Zyl::ZylGameObject>();
  if (caster && m_ProjectileHitEvent) caster->SendEvent(m_ProjectileHitEvent->Name());
}

}  // namespace Corvane
