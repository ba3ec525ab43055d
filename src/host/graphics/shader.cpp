/*
 * Registers shaders and their variant collections, and hands out built-in shaders by name from a
 * table that the world holds.
 */
#include "host/graphics/shader.h"

#include "host/base/type.h"
#include "host/base/world.h"

namespace host {
namespace {

struct BuiltInShaders {
  TextMap<std::shared_ptr<Shader>> by_name;
};

}  // namespace

void Shader::Describe(Type<Shader>& type) {
  type.Authored("supported", &Shader::supported_);
  type.Static("Find", &Find);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  // The lookup adds a null entry for a new name, and the reference lets it be filled in place.
  // Later calls with that name share the same shader, and an unknown name gives a new shader
  // rather than null.
  std::shared_ptr<Shader>& shader = World::Get<BuiltInShaders>().by_name[std::string(name)];
  if (!shader) {
    shader = std::make_shared<Shader>();
    shader->SetName(std::string(name));
  }
  return shader;
}

void ShaderVariantCollection::Variant::Describe(Type<Variant>& type) {
  type.Authored("shader", &Variant::shader);
  type.Authored("keywords", &Variant::keywords);
}

void ShaderVariantCollection::Describe(Type<ShaderVariantCollection>& type) {
  type.Authored("variants", &ShaderVariantCollection::variants);
  type.Method("WarmUp", &ShaderVariantCollection::WarmUp);
  type.Property("IsWarmedUp", &ShaderVariantCollection::IsWarmedUp);
}

}  // namespace host
