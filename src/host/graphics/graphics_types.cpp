#include "host/graphics/graphics_types.h"

#include "host/base/type.h"
#include "host/graphics/camera.h"
#include "host/graphics/font.h"
#include "host/graphics/line_renderer.h"
#include "host/graphics/material.h"
#include "host/graphics/mesh.h"
#include "host/graphics/mesh_renderer.h"
#include "host/graphics/sprite.h"
#include "host/graphics/sprite_renderer.h"

namespace host {
namespace {

void RegisterAssets(TypeRegistry& types) {
  types.Add<Texture, Asset>("Host.Texture");
  types.Add<Sprite, Asset>("Host.Sprite");
  types.Add<SpriteAsset, DataAsset>("Host.SpriteAsset");
  types.Add<Font, Asset>("Host.Font");
  types.Add<FontAsset, DataAsset>("Host.FontAsset");
  types.Add<Shader, Asset>("Host.Shader");
  types.Add<ShaderVariantCollection, Asset>("Host.ShaderVariantCollection");
  types.Add<Material, Asset>("Host.Material");
  types.Add<Mesh, Asset>("Host.Mesh");
  types.AddEnum<MeshShape>("Host.MeshShape",
                           {{"None", MeshShape::None}, {"Quad", MeshShape::Quad}, {"Cube", MeshShape::Cube}});
}

}  // namespace

void RegisterGraphicsTypes(TypeRegistry& types) {
  RegisterAssets(types);
  types.Add<Camera, Component>("Host.Camera");
  types.AddEnum<ClearMode>(
      "Host.ClearMode",
      {{"SolidColor", ClearMode::SolidColor}, {"DepthOnly", ClearMode::DepthOnly}, {"Nothing", ClearMode::Nothing}});
  types.Add<Renderer, Component>("Host.Renderer");
  types.Add<MeshRenderer, Renderer>("Host.MeshRenderer");
  types.Add<SpriteRenderer, Renderer>("Host.SpriteRenderer");
  types.Add<LineRenderer, Renderer>("Host.LineRenderer");
}

}  // namespace host
