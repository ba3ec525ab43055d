#pragma once

#include <memory>

#include "host/graphics/skinned_mesh_renderer.h"
#include "presentation/animation/appearance/character_assets.h"

namespace Corvane::CharacterGeneration {

/// Builds a low-detail character as one mesh with one material, for the skinned renderer beside it. Main thread only.
class CharacterGenerator final : public host::Component {
 public:
  static constexpr const char* kLOD1Shader = "Assets/Corvane/Shaders/Characters/CharacterCombined.shader";
  static constexpr int kMeshBufferSize = 4;

  static void Describe(host::Type<CharacterGenerator>& type);

  void TryInit();
  void Generate(const CharacterLOD1BodyAssets& body, const CharacterLOD1HeadAssets& head);
  /// Null, with an error line, when a part has no mesh.
  static std::shared_ptr<host::Mesh> GenerateMesh(const CharacterLOD1BodyAssets& body,
                                                  const CharacterLOD1HeadAssets& head);
  std::shared_ptr<host::Material> GenerateMaterial(const CharacterLOD1BodyAssets& body,
                                                   const CharacterLOD1HeadAssets& head);

 private:
  void Start() override { TryInit(); }

  host::Ref<host::SkinnedMeshRenderer> skinnedMR;
  std::shared_ptr<host::Shader> mLod1Shader;
  bool mInitialized = false;
};

}  // namespace Corvane::CharacterGeneration
