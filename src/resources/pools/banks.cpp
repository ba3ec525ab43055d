/*
 * Fills the banks' parallel lists from authored content or through the Add methods, and checks the
 * font and sprite lists in OnLoaded. AddFont, AddFontMaterial and AddSprite append to both lists
 * of a pair, which keeps the indexes in step. The shader variant bank has a single list, so it has
 * no lengths to compare.
 */
#include "resources/pools/banks.h"

#include <fmt/core.h>

#include "host/base/type.h"

namespace {

// Only a shortage of objects throws: 3 objects for 4 names is rejected, since the last name has no
// entry at its index, while 4 objects for 3 names passes.
void RequireOneEach(std::string_view list, std::size_t objects, std::size_t names) {
  if (objects < names) throw host::ValueError(fmt::format("{} has {} entries for {} names", list, objects, names));
}

}  // namespace

void FontBank::Describe(host::Type<FontBank>& type) {
  type.Authored("fontNameList", &FontBank::fontNameList);
  type.Authored("fontList", &FontBank::fontList);
  type.Authored("fontMaterialNameList", &FontBank::fontMaterialNameList);
  type.Authored("fontMaterialList", &FontBank::fontMaterialList);
}

void FontBank::AddFont(std::string name, std::shared_ptr<host::FontAsset> font) {
  fontNameList.push_back(std::move(name));
  fontList.push_back(std::move(font));
}

void FontBank::AddFontMaterial(std::string name, std::shared_ptr<host::Material> material) {
  fontMaterialNameList.push_back(std::move(name));
  fontMaterialList.push_back(std::move(material));
}

// Fonts and materials are checked as separate pairs, so a bank may hold more of one than of the
// other.
void FontBank::OnLoaded() {
  RequireOneEach("fontList", fontList.size(), fontNameList.size());
  RequireOneEach("fontMaterialList", fontMaterialList.size(), fontMaterialNameList.size());
}

void SpriteBank::Describe(host::Type<SpriteBank>& type) {
  type.Authored("spriteNameList", &SpriteBank::spriteNameList);
  type.Authored("spriteList", &SpriteBank::spriteList);
}

void SpriteBank::AddSprite(std::string name, std::shared_ptr<host::Sprite> sprite) {
  spriteNameList.push_back(std::move(name));
  spriteList.push_back(std::move(sprite));
}

void SpriteBank::OnLoaded() { RequireOneEach("spriteList", spriteList.size(), spriteNameList.size()); }

void ShaderVariantBank::Describe(host::Type<ShaderVariantBank>& type) {
  type.Authored("_shaderVariantNameList", &ShaderVariantBank::_shaderVariantNameList);
  type.Method("GetShaderVariantNameList", &ShaderVariantBank::GetShaderVariantNameList);
}
