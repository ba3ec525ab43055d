#include "host/graphics/graphics_types.h"

#include "host/base/type.h"
#include "host/graphics/font.h"
#include "host/graphics/material.h"
#include "host/graphics/mesh.h"
#include "host/graphics/sprite.h"

namespace host {
namespace {

void RegisterAssets(TypeRegistry& types) {
  types.Add<Texture, Asset>("Host.Texture");
  types.Add<Sprite, Asset>("Host.Sprite");
  types.Add<SpriteAsset, Asset>("Host.SpriteAsset");
  types.Add<Font, Asset>("Host.Font");
  types.Add<FontAsset, Asset>("Host.FontAsset");
  types.Add<Shader, Asset>("Host.Shader");
  types.Add<ShaderVariantCollection, Asset>("Host.ShaderVariantCollection");
  types.Add<Material, Asset>("Host.Material");
  types.Add<Mesh, Asset>("Host.Mesh");
  types.AddEnum<MeshShape>("Host.MeshShape",
                           {{"None", MeshShape::None}, {"Quad", MeshShape::Quad}, {"Cube", MeshShape::Cube}});
}

}  // namespace

void RegisterGraphicsTypes(TypeRegistry& types) { RegisterAssets(types); }

}  // namespace host
