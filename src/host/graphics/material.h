#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/text.h"
#include "host/graphics/shader.h"
#include "host/graphics/texture.h"

namespace host {

/// Named values for a shader: those of a material, or of one draw. One that was never set reads as zero or as none.
/// Setting a name again allocates nothing. Main thread only.
class ShaderProperties {
 public:
  bool HasProperty(std::string_view name) const;

  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value);
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  std::span<const float> GetFloatArray(std::string_view name) const;
  void SetFloatArray(std::string_view name, std::span<const float> values);
  std::span<const Vector4> GetVectorArray(std::string_view name) const;
  void SetVectorArray(std::string_view name, std::span<const Vector4> values);

 protected:
  TextMap<float> floats_;
  TextMap<Vector4> vectors_;
  TextMap<Color> colors_;
  TextMap<std::shared_ptr<Texture>> textures_;
  TextMap<std::vector<float>> float_arrays_;
  TextMap<std::vector<Vector4>> vector_arrays_;
};

/// A shader with its properties and keywords. Drawing uses the main texture and the main colour; the rest is kept for
/// whoever reads it back. Main thread only.
class Material final : public Asset, public ShaderProperties {
 public:
  static constexpr std::string_view kMainTexture = "_MainTex";
  static constexpr std::string_view kMainColor = "_Color";

  static void Describe(Type<Material>& type);

  Material() = default;
  explicit Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

  /// One that can be changed without touching this one. Its name ends in " (Instance)".
  std::shared_ptr<Material> Copy() const;

  const std::shared_ptr<Shader>& GetShader() const { return shader_; }
  void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

  bool IsKeywordEnabled(std::string_view keyword) const;
  void SetKeyword(std::string_view keyword, bool enabled);

  std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexture); }
  /// White unless it has been set.
  Color MainColor() const { return colors_.contains(kMainColor) ? GetColor(kMainColor) : kWhite; }
  Vector2 MainTextureOffset() const { return main_texture_offset_; }
  void SetMainTextureOffset(Vector2 offset) { main_texture_offset_ = offset; }

 private:
  std::shared_ptr<Shader> shader_;
  std::vector<std::string> keywords_;
  Vector2 main_texture_offset_;
};

}  // namespace host
