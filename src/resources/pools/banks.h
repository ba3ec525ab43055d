#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/base/asset.h"
#include "host/graphics/font.h"
#include "host/graphics/material.h"
#include "host/graphics/sprite.h"

// Authored lists of named things, which the asset pool indexes. A list of names and its list of objects go index by
// index, and content with more names than objects is rejected. Main thread only.

class FontBank : public host::DataAsset {
 public:
  static void Describe(host::Type<FontBank>& type);

  void AddFont(std::string name, std::shared_ptr<host::FontAsset> font);
  void AddFontMaterial(std::string name, std::shared_ptr<host::Material> material);
  void OnLoaded() override;

  std::vector<std::string> fontNameList;
  std::vector<std::shared_ptr<host::FontAsset>> fontList;
  std::vector<std::string> fontMaterialNameList;
  std::vector<std::shared_ptr<host::Material>> fontMaterialList;
};

class SpriteBank : public host::DataAsset {
 public:
  static void Describe(host::Type<SpriteBank>& type);

  void AddSprite(std::string name, std::shared_ptr<host::Sprite> sprite);
  void OnLoaded() override;

  std::vector<std::string> spriteNameList;
  std::vector<std::shared_ptr<host::Sprite>> spriteList;
};

/// The asset names of the shader variant collections, in the order of their warm-up.
class ShaderVariantBank : public host::DataAsset {
 public:
  static void Describe(host::Type<ShaderVariantBank>& type);

  void AddShaderVariantName(std::string name) { _shaderVariantNameList.push_back(std::move(name)); }
  const std::vector<std::string>& GetShaderVariantNameList() const { return _shaderVariantNameList; }

 private:
  std::vector<std::string> _shaderVariantNameList;
};
