/*
 * Stores shader values by name, in one map per type, and builds materials on top of them. The
 * getters and setters share three helpers: ValueOr and ArrayOf read without adding an entry, while
 * Slot finds or makes the entry to write. Material adds a shader, keywords and a texture offset,
 * all of which Copy has to carry over.
 */
#include "host/graphics/material.h"

#include "host/base/type.h"

namespace host {
namespace {

template <class T>
T ValueOr(const TextMap<T>& values, std::string_view name, T fallback = {}) {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

// The span points into the stored array, so it holds only until that name's array is set again or
// the map goes away.
template <class T>
std::span<const T> ArrayOf(const TextMap<std::vector<T>>& arrays, std::string_view name) {
  const auto found = arrays.find(name);
  return found == arrays.end() ? std::span<const T>() : found->second;
}

template <class T>
T& Slot(TextMap<T>& values, std::string_view name) {
  const auto found = values.find(name);
  // The string key is built for a new name alone; a known one is found by its view.
  return found == values.end() ? values[std::string(name)] : found->second;
}

}  // namespace

bool ShaderProperties::HasProperty(std::string_view name) const {
  // The maps are separate, so one name can hold a float and a colour at once, and setting one
  // leaves the other.
  return floats_.contains(name) || vectors_.contains(name) || colors_.contains(name) || textures_.contains(name) ||
         float_arrays_.contains(name) || vector_arrays_.contains(name);
}

float ShaderProperties::GetFloat(std::string_view name) const { return ValueOr(floats_, name); }

void ShaderProperties::SetFloat(std::string_view name, float value) { Slot(floats_, name) = value; }

Vector4 ShaderProperties::GetVector(std::string_view name) const { return ValueOr(vectors_, name); }

void ShaderProperties::SetVector(std::string_view name, Vector4 value) { Slot(vectors_, name) = value; }

Color ShaderProperties::GetColor(std::string_view name) const { return ValueOr(colors_, name, kTransparent); }

void ShaderProperties::SetColor(std::string_view name, Color value) { Slot(colors_, name) = value; }

std::shared_ptr<Texture> ShaderProperties::GetTexture(std::string_view name) const { return ValueOr(textures_, name); }

void ShaderProperties::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  Slot(textures_, name) = std::move(texture);
}

std::span<const float> ShaderProperties::GetFloatArray(std::string_view name) const {
  return ArrayOf(float_arrays_, name);
}

void ShaderProperties::SetFloatArray(std::string_view name, std::span<const float> values) {
  // `values` must not be a view of this same array, such as GetFloatArray returns, because assign
  // may not read from the vector it refills.
  Slot(float_arrays_, name).assign(values.begin(), values.end());
}

std::span<const Vector4> ShaderProperties::GetVectorArray(std::string_view name) const {
  return ArrayOf(vector_arrays_, name);
}

void ShaderProperties::SetVectorArray(std::string_view name, std::span<const Vector4> values) {
  Slot(vector_arrays_, name).assign(values.begin(), values.end());
}

void Material::Describe(Type<Material>& type) {
  type.Authored("shader", &Material::shader_);
  type.Authored("keywords", &Material::keywords_);
  type.Authored("floats", &Material::floats_);
  type.Authored("vectors", &Material::vectors_);
  type.Authored("colors", &Material::colors_);
  type.Authored("textures", &Material::textures_);

  type.Constructor<std::shared_ptr<Shader>>();
  type.Property("Shader", &Material::GetShader, &Material::SetShader);
  type.Method("Copy", &Material::Copy);
  type.Method("HasProperty", &Material::HasProperty);
  type.Method("GetFloat", &Material::GetFloat);
  type.Method("SetFloat", &Material::SetFloat);
  type.Method("GetVector", &Material::GetVector);
  type.Method("SetVector", &Material::SetVector);
  // Returns a vector of its own and not a span, so the caller holds no view into the material.
  type.Method("GetVectorArray",
              [](const Material& self, std::string_view name) { return ValueOr(self.vector_arrays_, name); });
  type.Method("GetColor", &Material::GetColor);
  type.Method("SetColor", &Material::SetColor);
  type.Method("GetTexture", &Material::GetTexture);
  type.Method("SetTexture", &Material::SetTexture);
  type.Method("IsKeywordEnabled", &Material::IsKeywordEnabled);
  type.Method("SetKeyword", &Material::SetKeyword);
}

std::shared_ptr<Material> Material::Copy() const {
  auto copy = std::make_shared<Material>(shader_);
  copy->SetName(Name() + " (Instance)");
  // Copies the six maps in one go; the textures in them are shared, not duplicated. The lines
  // below cover what Material itself adds, so a new member there needs its own line.
  static_cast<ShaderProperties&>(*copy) = *this;
  copy->keywords_ = keywords_;
  copy->main_texture_offset_ = main_texture_offset_;
  return copy;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::ranges::find(keywords_, keyword) != keywords_.end();
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
  // Removing first keeps a keyword from being listed twice. Enabling A in the list A, B gives B,
  // A.
  std::erase(keywords_, keyword);
  if (enabled) keywords_.emplace_back(keyword);
}

}  // namespace host
