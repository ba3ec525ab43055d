/*
 * Enters the graphics classes, enums and statics into a type registry under fixed names.
 * RegisterGraphicsTypes is the way in; it runs the helpers for assets and colliders, then adds the
 * rest itself. Each class is added with its parent, and a parent that is itself added here comes
 * before its children.
 */
#include "host/graphics/graphics_types.h"

#include "host/base/type.h"
#include "host/graphics/camera.h"
#include "host/graphics/collider.h"
#include "host/graphics/font.h"
#include "host/graphics/gizmos.h"
#include "host/graphics/image_effect.h"
#include "host/graphics/light.h"
#include "host/graphics/line_renderer.h"
#include "host/graphics/material.h"
#include "host/graphics/mesh.h"
#include "host/graphics/mesh_renderer.h"
#include "host/graphics/projector.h"
#include "host/graphics/skinned_mesh_renderer.h"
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
  // The pairs are written by hand, so a new enumerator has no name in the registry until it gets a
  // pair here.
  types.AddEnum<MeshShape>("Host.MeshShape",
                           {{"None", MeshShape::None}, {"Quad", MeshShape::Quad}, {"Cube", MeshShape::Cube}});
}

void RegisterColliders(TypeRegistry& types) {
  types.Add<Collider, Component>("Host.Collider");
  types.Add<BoxCollider, Collider>("Host.BoxCollider");
  types.Add<MeshCollider, Collider>("Host.MeshCollider");
  types.AddStatic<Physics>("Host.Physics");
}

}  // namespace

void RegisterGraphicsTypes(TypeRegistry& types) {
  RegisterAssets(types);
  RegisterColliders(types);
  types.Add<Camera, Component>("Host.Camera");
  types.AddEnum<ClearMode>(
      "Host.ClearMode",
      {{"SolidColor", ClearMode::SolidColor}, {"DepthOnly", ClearMode::DepthOnly}, {"Nothing", ClearMode::Nothing}});
  types.Add<Renderer, Component>("Host.Renderer");
  types.Add<MeshRenderer, Renderer>("Host.MeshRenderer");
  types.Add<SpriteRenderer, Renderer>("Host.SpriteRenderer");
  types.Add<LineRenderer, Renderer>("Host.LineRenderer");
  // Its parent is MeshRenderer and not Renderer, which makes a chain of three; its place after
  // both keeps parents first.
  types.Add<SkinnedMeshRenderer, MeshRenderer>("Host.SkinnedMeshRenderer");
  types.Add<Projector, Component>("Host.Projector");
  types.Add<Light, Component>("Host.Light");
  types.AddEnum<LightShadows>(
      "Host.LightShadows", {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
  types.Add<ImageEffect, Component>("Host.ImageEffect");
  // Like Physics, this is entered as a static and so without a parent type, though the class does
  // derive from Drawable.
  types.AddStatic<Gizmos>("Host.Gizmos");
}

}  // namespace host
