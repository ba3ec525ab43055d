#pragma once

#include <memory>
#include <span>

#include "host/graphics/mesh.h"

namespace Corvane {

/// Merges the parts of a character, and marks them for the combined shader. Main thread only.
class MeshUtility {
 public:
  // The shader tells the parts apart by these.
  static constexpr host::Color VertexColor_Character_Body{1, 0, 0, 1};
  static constexpr host::Color VertexColor_Character_Face{0, 0, 1, 1};
  static constexpr host::Color VertexColor_Character_Hair{0, 1, 0, 0};
  static constexpr host::Color VertexColor_Character_Beard{1, 0, 0, 0};
  static constexpr host::Color VertexColor_Character_AccessoryA{0, 0, 1, 0};
  static constexpr host::Color VertexColor_Character_AccessoryB{1, 1, 0, 0};
  static constexpr host::Color VertexColor_Mount_Mount{1, 0, 0, 1};
  static constexpr host::Color VertexColor_Mount_Accessory{0, 0, 1, 1};

  /// A new mesh of the first `count` meshes (all for a negative count), skinned with the first one's skeleton, which
  /// the others must share. Null, with an error line, when there is nothing to merge or a mesh is missing.
  static std::shared_ptr<host::Mesh> MergeMeshes(std::span<const std::shared_ptr<host::Mesh>> meshes, int count);

  static void ApplyVertexColor(host::Mesh& mesh, host::Color color) { mesh.colors.assign(mesh.vertices.size(), color); }
};

}  // namespace Corvane
