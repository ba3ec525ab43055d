/*
 * Holds the meshes, maps and colours from which a character is built. Describe exposes the private
 * fields for authoring, and the getters give read access to them. CharacterGenerator merges the
 * meshes into one and sets the maps on one material.
 */
#pragma once

#include <memory>

#include "host/graphics/mesh.h"
#include "host/graphics/texture.h"

// The authored parts of a low-detail character. An optional part is there when it has a colour-spec map. Main thread
// only.
namespace Corvane::CharacterGeneration {

/// A body, with up to two accessories.
class CharacterLOD1BodyAssets final : public host::DataAsset {
 public:
  static void Describe(host::Type<CharacterLOD1BodyAssets>& type);

  // Like the getters after it, returns a reference to the field: no shared count changes, and the
  // reference lasts as long as the asset. The pointer is const but the mesh behind it is not, so
  // copy a mesh before painting it.
  const auto& BodyMesh() const { return bodyMesh; }
  const auto& BodyColorSpecMap() const { return bodyColorSpecMap; }
  const auto& BodyNormalMap() const { return bodyNormalMap; }
  const auto& AccessoryAMesh() const { return accessoryAMesh; }
  const auto& AccessoryAColorSpecMap() const { return accessoryAColorSpecMap; }
  const auto& AccessoryANormalMap() const { return accessoryANormalMap; }
  const auto& AccessoryBMesh() const { return accessoryBMesh; }
  const auto& AccessoryBColorSpecMap() const { return accessoryBColorSpecMap; }
  const auto& AccessoryBNormalMap() const { return accessoryBNormalMap; }

 private:
  std::shared_ptr<host::Mesh> bodyMesh;
  std::shared_ptr<host::Texture> bodyColorSpecMap;
  std::shared_ptr<host::Texture> bodyNormalMap;
  std::shared_ptr<host::Mesh> accessoryAMesh;
  // Null leaves out accessory A, mesh and maps alike, even if the mesh is set. When this is set
  // the mesh must be too, or the merge gives null.
  std::shared_ptr<host::Texture> accessoryAColorSpecMap;
  std::shared_ptr<host::Texture> accessoryANormalMap;
  std::shared_ptr<host::Mesh> accessoryBMesh;
  std::shared_ptr<host::Texture> accessoryBColorSpecMap;
  std::shared_ptr<host::Texture> accessoryBNormalMap;
};

/// A head, with or without a beard and hair.
class CharacterLOD1HeadAssets final : public host::DataAsset {
 public:
  static void Describe(host::Type<CharacterLOD1HeadAssets>& type);

  const auto& HeadMesh() const { return headMesh; }
  const auto& FaceColorSpecMap() const { return faceColorSpecMap; }
  const auto& FaceNormalMap() const { return faceNormalMap; }
  const auto& BeardColorSpecMap() const { return beardColorSpecMap; }
  const auto& BeardNormalMap() const { return beardNormalMap; }
  const auto& BearColor() const { return bearColor; }
  const auto& HairColorSpecMap() const { return hairColorSpecMap; }
  const auto& HairNormalMap() const { return hairNormalMap; }
  const auto& HairColor() const { return hairColor; }

 private:
  std::shared_ptr<host::Mesh> headMesh;
  std::shared_ptr<host::Texture> faceColorSpecMap;
  std::shared_ptr<host::Texture> faceNormalMap;
  // Non-null turns on the beard keyword in the material; the normal map is read only then.
  std::shared_ptr<host::Texture> beardColorSpecMap;
  std::shared_ptr<host::Texture> beardNormalMap;
  host::Color bearColor;
  std::shared_ptr<host::Texture> hairColorSpecMap;
  std::shared_ptr<host::Texture> hairNormalMap;
  host::Color hairColor;
};

}  // namespace Corvane::CharacterGeneration
