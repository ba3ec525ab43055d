/*
 * Turns a body asset and a head asset into one mesh and one material. Generate makes sure of the
 * renderer and shader, merges the parts and then sets both results on the renderer. GenerateMesh
 * and GenerateMaterial test the same colour-spec maps for the accessories, so the geometry and the
 * shader keywords agree; a change to one test needs the same in the other.
 */
#include "presentation/animation/appearance/character_generator.h"

#include "host/base/type.h"
#include "host/scene/scene_object.h"
#include "presentation/animation/appearance/mesh_utility.h"
#include "resources/facade/load_manager.h"

namespace Corvane::CharacterGeneration {
namespace {

// Works on a copy since the mesh belongs to a shared asset, which would otherwise keep the paint.
// Null is passed on, so that the merge meets the missing mesh.
std::shared_ptr<host::Mesh> PaintedCopy(const std::shared_ptr<host::Mesh>& mesh, host::Color color) {
  if (!mesh) return nullptr;
  std::shared_ptr<host::Mesh> copy = mesh->Copy();
  MeshUtility::ApplyVertexColor(*copy, color);
  return copy;
}

/// `part` begins the names of its two properties.
void AddOptionalPart(host::Material& material, std::string_view keyword, const std::string& part,
                     const std::shared_ptr<host::Texture>& color_spec, const std::shared_ptr<host::Texture>& normal) {
  if (!color_spec) return;
  material.SetKeyword(keyword, true);
  // For "_Beard" the two names are "_BeardTex" and "_BeardBump".
  material.SetTexture(part + "Tex", color_spec);
  material.SetTexture(part + "Bump", normal);
}

}  // namespace

void CharacterGenerator::Describe(host::Type<CharacterGenerator>& type) {
  type.Method("Generate", &CharacterGenerator::Generate);
}

void CharacterGenerator::TryInit() {
  // Start, Generate and GenerateMaterial all come through here, so a call ahead of Start works and
  // later ones skip the lookups.
  if (mInitialized) return;
  skinnedMR = Owner().GetComponent<host::SkinnedMeshRenderer>();
  mLod1Shader = ZephonEngine::LoadManager::Instance().GetShader(kLOD1Shader);
  mInitialized = true;
}

void CharacterGenerator::Generate(const CharacterLOD1BodyAssets& body, const CharacterLOD1HeadAssets& head) {
  TryInit();
  skinnedMR->SetSharedMesh(GenerateMesh(body, head));
  skinnedMR->SetSharedMaterials({GenerateMaterial(body, head)});
}

std::shared_ptr<host::Mesh> CharacterGenerator::GenerateMesh(const CharacterLOD1BodyAssets& body,
                                                             const CharacterLOD1HeadAssets& head) {
  std::array<std::shared_ptr<host::Mesh>, kMeshBufferSize> parts{body.BodyMesh(), head.HeadMesh()};
  // Also the next free slot: accessory B alone goes into slot 2 and count ends at 3; with both,
  // count ends at 4, which is kMeshBufferSize. A further part needs a larger buffer.
  int count = 2;
  if (body.AccessoryAColorSpecMap()) {
    parts[count++] = PaintedCopy(body.AccessoryAMesh(), MeshUtility::VertexColor_Character_AccessoryA);
  }
  if (body.AccessoryBColorSpecMap()) {
    parts[count++] = PaintedCopy(body.AccessoryBMesh(), MeshUtility::VertexColor_Character_AccessoryB);
  }
  // The count keeps the unfilled slots, which are null, out of the merge.
  return MeshUtility::MergeMeshes(parts, count);
}

std::shared_ptr<host::Material> CharacterGenerator::GenerateMaterial(const CharacterLOD1BodyAssets& body,
                                                                     const CharacterLOD1HeadAssets& head) {
  TryInit();
  auto material = std::make_shared<host::Material>(mLod1Shader);
  material->SetTexture("_MainTex", body.BodyColorSpecMap());
  material->SetTexture("_BodyBump", body.BodyNormalMap());
  material->SetTexture("_FaceTex", head.FaceColorSpecMap());
  material->SetTexture("_FaceBump", head.FaceNormalMap());
  AddOptionalPart(*material, "_BEARD_ON", "_Beard", head.BeardColorSpecMap(), head.BeardNormalMap());
  AddOptionalPart(*material, "_HAIR_ON", "_Hair", head.HairColorSpecMap(), head.HairNormalMap());
  AddOptionalPart(*material, "_ACC1_ON", "_ACC1", body.AccessoryAColorSpecMap(), body.AccessoryANormalMap());
  AddOptionalPart(*material, "_ACC2_ON", "_ACC2", body.AccessoryBColorSpecMap(), body.AccessoryBNormalMap());
  material->SetColor("_RimColor", host::kBlack);
  return material;
}

}  // namespace Corvane::CharacterGeneration
