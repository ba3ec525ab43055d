/*
 * Keeps footprints in a ring of slots that is drawn as one instanced batch. AddFootprint finds the
 * ground with a ray and works out the placement, and Store writes it to the next slot together
 * with its time and tile, so that the three stay matched by index.
 */
#include "presentation/rendering/ground/footprint_manager.h"

#include "host/base/game_time.h"
#include "host/base/random.h"
#include "host/base/type.h"
#include "host/graphics/collider.h"

namespace {

/// How far the toes point outwards, in degrees.
constexpr float kLeastSplay = 3;
constexpr float kMostSplay = 6;
// Per unit of the foot's scale.
constexpr float kReach = 10;
constexpr float kPrintSize = 0.4f;
constexpr float kSizeVariation = 0.05f;
constexpr int kTileCount = 9;
/// Lays the mesh's x-y plane on the ground.
constexpr float kPitch = 90;

}  // namespace

void FootprintManager::Describe(host::Type<FootprintManager>& type) {
  type.Authored("Tag", &FootprintManager::Tag);
  type.Authored("footprintMesh", &FootprintManager::footprintMesh);
  type.Authored("footprintMaterial", &FootprintManager::footprintMaterial);
}

FootprintManager::FootprintManager() {
  prints.instances.reserve(maxPrints);
  prints.casts_shadows = false;
}

void FootprintManager::AddFootprint(const host::Transform& foot, const host::Transform& body, bool mirror, float scale,
                                    std::string_view footprintTag) {
  const float splay = host::Random::Range(kLeastSplay, kMostSplay);
  // For a body facing 90 degrees and a splay of 5, the right foot points to 95 and the left to 85.
  const float yaw = body.EulerAngles().y + (mirror ? -splay : splay);
  // Starts above the foot, so that a foot sunk a little into the ground still finds it.
  const auto hit = host::Physics::Raycast({foot.Position() + body.Up(), -body.Up()}, kReach * scale);
  if (!hit) return;

  const float size = kPrintSize * scale * (1 + host::Random::Range(0, kSizeVariation));
  // Applied after the pitch and the yaw: the print is laid flat and turned first, then tilted from
  // upright to the ground's normal.
  const host::Quaternion onto_slope(host::kUp, hit->normal);
  if (footprintTag == Tag)
    Store(host::TRS(hit->point, onto_slope * host::FromEuler({kPitch, yaw, 0}), host::Vector3(size)));
}

void FootprintManager::OnEnable() {
  // Copied on enabling, so a mesh or material assigned later shows only after the next one.
  prints.mesh = footprintMesh;
  prints.material = footprintMaterial;
  host::Display::Show(prints);
}

void FootprintManager::Store(const host::Matrix4& placement) {
  // True only while the ring is filling. From then on idx wraps from 2047 to 0 and older prints
  // are overwritten.
  if (idx == std::ssize(prints.instances)) prints.instances.emplace_back();
  prints.instances[idx] = placement;
  times[idx] = static_cast<float>(host::Time::SinceSceneLoad());
  tiles[idx] = static_cast<float>(host::Random::RangeInt(0, kTileCount));
  prints.properties.SetFloatArray("_Times", times);
  prints.properties.SetFloatArray("_Tiles", tiles);
  idx = (idx + 1) % maxPrints;
}
