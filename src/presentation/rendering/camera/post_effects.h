#pragma once

#include <memory>
#include <string>

#include "host/graphics/image_effect.h"

/// The base of the game's image effects. One that cannot run, or that the graphics tier rules out, switches itself off,
/// and stays off until something enables it again. Main thread only.
class PostEffectsBase : public host::ImageEffect {
 public:
  static void Describe(host::Type<PostEffectsBase>& type);

  /// `m` when it already uses the shader, and otherwise a new material. Without `s` the shader is the one that
  /// `shaderName` names. Null when the effect has been switched off.
  std::shared_ptr<host::Material> CheckShaderAndCreateMaterial(std::shared_ptr<host::Shader> s,
                                                               std::shared_ptr<host::Material> m);

  virtual bool CheckResources();
  bool Dx11Support() const { return supportDX11; }

  std::string shaderName;

 protected:
  bool supportHDRTextures = true;
  bool supportDX11 = false;
  bool isSupported = true;

 private:
  void OnEnable() override;
  void Start() override { CheckResources(); }

  /// How the log names it.
  std::string ToString() const;
};

/// Blurs a camera's picture outwards from a point.
class RadialBlurEffect final : public PostEffectsBase {
 public:
  static void Describe(host::Type<RadialBlurEffect>& type);

  std::shared_ptr<host::Material> _Material() { return material = CheckShaderAndCreateMaterial(shader, material); }

  std::shared_ptr<host::Shader> shader;
  float blurFactor = 0.02f;
  /// From 0 to 1 across the screen.
  host::Vector2 blurCenter{0.5f};
  float centerRadius = 0.1f;

 private:
  void Awake() override { shaderName = "Assets/Corvane/Shader/PostEffect/RadialBlurShader1.shader"; }
  std::shared_ptr<host::Material> OnRenderImage() override;

  std::shared_ptr<host::Material> material;
};
