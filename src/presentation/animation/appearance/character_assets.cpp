/*
 * Lists the fields of the two character asset classes that can be authored, each under its
 * member's own name. CharacterGenerator later reads them through the getters; nothing is checked
 * here, neither meshes nor maps.
 */
#include "presentation/animation/appearance/character_assets.h"

#include "host/base/type.h"

namespace Corvane::CharacterGeneration {

void CharacterLOD1BodyAssets::Describe(host::Type<CharacterLOD1BodyAssets>& type) {
  type.Authored("bodyMesh", &CharacterLOD1BodyAssets::bodyMesh);
  type.Authored("bodyColorSpecMap", &CharacterLOD1BodyAssets::bodyColorSpecMap);
  type.Authored("bodyNormalMap", &CharacterLOD1BodyAssets::bodyNormalMap);
  type.Authored("accessoryAMesh", &CharacterLOD1BodyAssets::accessoryAMesh);
  // Filling this in is what adds accessory A; a mesh alone does not.
  type.Authored("accessoryAColorSpecMap", &CharacterLOD1BodyAssets::accessoryAColorSpecMap);
  type.Authored("accessoryANormalMap", &CharacterLOD1BodyAssets::accessoryANormalMap);
  type.Authored("accessoryBMesh", &CharacterLOD1BodyAssets::accessoryBMesh);
  type.Authored("accessoryBColorSpecMap", &CharacterLOD1BodyAssets::accessoryBColorSpecMap);
  type.Authored("accessoryBNormalMap", &CharacterLOD1BodyAssets::accessoryBNormalMap);
}

void CharacterLOD1HeadAssets::Describe(host::Type<CharacterLOD1HeadAssets>& type) {
  type.Authored("headMesh", &CharacterLOD1HeadAssets::headMesh);
  type.Authored("faceColorSpecMap", &CharacterLOD1HeadAssets::faceColorSpecMap);
  type.Authored("faceNormalMap", &CharacterLOD1HeadAssets::faceNormalMap);
  // A beard, like the hair below, has maps and a colour but no mesh of its own, so it adds nothing
  // to the merged mesh.
  type.Authored("beardColorSpecMap", &CharacterLOD1HeadAssets::beardColorSpecMap);
  type.Authored("beardNormalMap", &CharacterLOD1HeadAssets::beardNormalMap);
  type.Authored("bearColor", &CharacterLOD1HeadAssets::bearColor);
  type.Authored("hairColorSpecMap", &CharacterLOD1HeadAssets::hairColorSpecMap);
  type.Authored("hairNormalMap", &CharacterLOD1HeadAssets::hairNormalMap);
  type.Authored("hairColor", &CharacterLOD1HeadAssets::hairColor);
}

}  // namespace Corvane::CharacterGeneration
