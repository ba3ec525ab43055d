#pragma once

#include <memory>
#include <vector>

#include "presentation/effects/external_anchors.h"
#include "presentation/effects/glue/projectile.h"
#include "presentation/effects/zyl_resource.h"

namespace Corvane {

/// A caster's external anchors: "MainTarget" and "EveryTarget" are the targets that the scripts have given it, and
/// "ProjectileFlyToMainTarget" and "ProjectilesFlyToEveryTarget" launch new projectiles at them. It answers from its
/// first frame on, which also clears it. Main thread only.
class ExternalAnchorsProvider final : public Zyl::ZylExternalAnchorsProviderBase {
 public:
  static void Describe(host::Type<ExternalAnchorsProvider>& type);

  /// The first is the main target. A missing one keeps its place.
  void AddTarget(host::Ref<host::Transform> target) { m_Targets.push_back(std::move(target)); }
  /// Forgets the targets, and destroys the projectiles that it has launched.
  void Clear();

  std::optional<Transforms> GetAnchorTransformList(std::string_view anchor) override;

 private:
  void Start() override;

  /// Launches one at each of the first `count` targets.
  Transforms Launch(std::size_t count);
  Projectile* CreateProjectile(host::Ref<host::Transform> target, bool isMainTarget);
  void OnMainTargetHit() const;

  /// A template with a `Projectile` on its root.
  std::shared_ptr<host::SceneObject> m_Projectile;
  host::Ref<host::Transform> m_ProjectileOrigin;
  std::shared_ptr<Zyl::ZylEventObject> m_ProjectileHitEvent;

  bool m_Started = false;
  Transforms m_Targets;
  std::vector<host::Ref<Projectile>> m_CreatedProjectiles;
};

}  // namespace Corvane
