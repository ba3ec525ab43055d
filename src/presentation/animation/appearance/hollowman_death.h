#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/graphics/skinned_mesh_renderer.h"
#include "host/motion/animation_curve.h"

/// Turns a dying unit to ice, and fades it by a curve. Main thread only.
class HollowmanDeath final : public host::Component {
 public:
  static void Describe(host::Type<HollowmanDeath>& type);

  void OnDeathEvent();
  /// Makes the unit ready to be used again.
  void RevertMaterials();

  std::string shaderName = "Assets/Corvane/Shader/Characters/CharacterCombinedIced.shader";
  host::AnimationCurve curve;
  float duration = 0;
  std::vector<host::Ref<host::SkinnedMeshRenderer>> renderers;
  bool finished = false;

 private:
  void Start() override { SaveMaterials(); }
  void Update() override;

  /// Only the first call counts: the event may come ahead of the first frame.
  void SaveMaterials();

  std::vector<std::shared_ptr<host::Material>> originalMats;
  float currentTime = 0;
  bool start = false;
};
