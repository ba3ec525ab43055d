#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "host/graphics/instanced_draw.h"
#include "host/scene/transform.h"

/// Sits on the main camera, and draws the latest prints of one kind of foot as one draw. Main thread only.
class FootprintManager final : public host::Component {
 public:
  static constexpr int maxPrints = 2048;

  static void Describe(host::Type<FootprintManager>& type);

  FootprintManager();

  /// Puts a print on the ground below `foot`, in the place of the oldest when all slots are taken. `mirror` is for a
  /// left foot. Nothing happens without ground in reach, or for another tag.
  void AddFootprint(const host::Transform& foot, const host::Transform& body, bool mirror, float scale,
                    std::string_view footprintTag);

  /// Instance i is slot i.
  const host::InstancedDraw& Prints() const { return prints; }

  std::string Tag;
  std::shared_ptr<host::Mesh> footprintMesh;
  std::shared_ptr<host::Material> footprintMaterial;

 private:
  void OnEnable() override;
  void OnDisable() override { host::Display::Hide(prints); }

  void Store(const host::Matrix4& placement);

  host::InstancedDraw prints;
  std::array<float, maxPrints> times{};
  std::array<float, maxPrints> tiles{};
  /// The slot of the next print.
  int idx = 0;
};
