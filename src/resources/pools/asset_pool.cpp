/*
 * Keeps loaded assets on one shelf per kind, by name, and indexes the fonts, font materials and
 * sprites that come out of them. File takes a count on the asset's handle and passes the asset to
 * Store, which drops the old entry of that name, indexes the contents and fills the shelf. The
 * shelves, the three content maps and assetProxyDic must agree, so clears, CleanAsset and
 * ReleaseSprite all remove entries through Drop. Each content records its owner, which decides
 * whether Drop may remove its name.
 */
#include "resources/pools/asset_pool.h"

#include <algorithm>

#include "engine/root/engine_system.h"
#include "host/base/type_registry.h"
#include "resources/manager/base_resource_manager.h"

namespace ZephonEngine {
namespace {

using Kind = AssetPool::Kind;

// Finds the class by its registered name, so its definition is not needed here. An unregistered
// name gives false, and so does an asset of a derived class.
bool IsExactly(const host::Object& asset, std::string_view typeName) {
  const host::TypeInfo* const type = host::TypeRegistry::Current().Find(typeName);
  return type && type->cpp_type == typeid(asset);
}

template <class Contents, class T>
void Index(Contents& contents, const std::vector<std::string>& names, const std::vector<std::shared_ptr<T>>& objects,
           const host::Object& owner) {
  // Stops at the shorter list: three names with two objects fill two slots. A name already present
  // passes to the new owner.
  for (std::size_t i = 0; i < std::min(names.size(), objects.size()); ++i) contents[names[i]] = {objects[i], &owner};
}

template <class Contents>
void Unindex(Contents& contents, std::span<const std::string> names, const host::Object& owner) {
  for (const std::string& name : names) {
    const auto found = contents.find(name);
    // If banks A and B both contain "icon" and B was indexed last, dropping A finds B as the owner
    // and leaves the sprite alone.
    if (found != contents.end() && found->second.owner == &owner) contents.erase(found);
  }
}

}  // namespace

AssetPool& AssetPool::Instance() { return host::World::Get<AssetPool>(); }

void AssetPool::Destroy() {
  AssetPool* const pool = host::World::Find<AssetPool>();
  if (!pool) return;
  // The ordinary and persistent clears skip the fonts, hence the call between them. None of the
  // three reaches the shader variant shelves, which go with the pool itself.
  pool->ClearAll();
  pool->ClearFonts();
  pool->ClearAllPersistent();
  host::World::Drop<AssetPool>();
}

// The two dynamic_cast tests also accept derived classes, so their place counts: the override
// controller is tested ahead of AnimatorController, and DataAsset gets only what no line above has
// claimed. The other tests want the exact class, so a class derived from Texture is not filed as a
// texture.
Kind AssetPool::KindOf(const host::Object& asset) {
  const std::type_info& type = typeid(asset);
  if (type == typeid(ShaderVariantBank)) return Kind::SVCBank;
  if (type == typeid(host::ShaderVariantCollection)) return Kind::SVC;
  if (type == typeid(FontBank)) return Kind::FontBank;
  if (type == typeid(SpriteBank)) return Kind::SpriteBank;
  if (type == typeid(host::AnimatorOverrideController)) return Kind::UnitOverrideAnimator;
  if (dynamic_cast<const host::AnimatorController*>(&asset)) return Kind::UnitAnimator;
  if (type == typeid(host::AnimationClip)) return Kind::UnitAnimation;
  if (type == typeid(host::Material)) return Kind::Material;
  if (IsExactly(asset, "Corvane.Cutscence.ScenarioScript")) return Kind::ScenarioScript;
  if (IsExactly(asset, "ZylConfig")) return Kind::ZylConfig;
  if (type == typeid(host::Texture)) return Kind::Texture;
  return dynamic_cast<const host::DataAsset*>(&asset) ? Kind::ScriptableObject : Kind::Scene;
}

void AssetPool::Add(const std::string& name, const std::shared_ptr<host::Object>& asset) {
  if (asset) File(KindOf(*asset), name, asset);
}

void AssetPool::File(Kind kind, const std::string& name, std::shared_ptr<host::Object> asset) {
  // Returns before Hold, so an ignored duplicate takes no count and the entry already filed keeps
  // its own.
  if (!asset || Ignores(kind, name)) return;
  // Taken first, so that the handle does not close when the entry that is replaced lets go of it.
  Held<AssetProxy> count = EngineSystem::Current().ResourceManager().GetAssetCache().Hold(name);
  Store(kind, name, std::move(asset)).count = std::move(count);
}

void AssetPool::AddSpriteBank(const std::string& name, std::shared_ptr<SpriteBank> bank) {
  // The entry's `count` stays empty. Store still links the handle if the cache has one of this
  // name, so Clear can see its persist marks.
  if (bank && !Ignores(Kind::SpriteBank, name)) Store(Kind::SpriteBank, name, std::move(bank));
}

bool AssetPool::Ignores(Kind kind, std::string_view name) const {
  // Tests the sprites and not the texture shelf, because filing a texture creates a sprite of the
  // same name. A bank that already supplies "icon" therefore makes a texture "icon" ignored.
  if (kind == Kind::Texture) return spriteDic.contains(name);
  return (kind == Kind::SpriteBank || kind == Kind::Material) && Shelf(kind).contains(name);
}

AssetPool::Entry& AssetPool::Store(Kind kind, const std::string& name, std::shared_ptr<host::Object> asset) {
  AssetProxy* const proxy = EngineSystem::Current().ResourceManager().GetAssetCache().Entry(name);
  // Must come before the indexing. When the same font bank is filed again, old and new contents
  // have the same owner address, and a later Drop would remove the names just added.
  Drop(kind, name);
  IndexContents(kind, name, asset);
  Entry& entry = Shelf(kind)[name];
  entry.asset = std::move(asset);
  if (proxy) {
    // Sharing ownership of the handle keeps the raw pointer in assetProxyDic valid until Drop
    // erases it.
    entry.proxy = std::static_pointer_cast<AssetProxy>(proxy->shared_from_this());
    assetProxyDic[entry.asset.get()] = proxy;
  }
  return entry;
}

// The casts rely on `kind` matching the asset's class, as KindOf and the typed Add methods
// provide.
void AssetPool::IndexContents(Kind kind, const std::string& name, const std::shared_ptr<host::Object>& owner) {
  if (kind == Kind::FontBank) {
    const auto& bank = static_cast<const FontBank&>(*owner);
    Index(fontDic, bank.fontNameList, bank.fontList, bank);
    Index(fontMaterialDic, bank.fontMaterialNameList, bank.fontMaterialList, bank);
  } else if (kind == Kind::SpriteBank) {
    const auto& bank = static_cast<const SpriteBank&>(*owner);
    Index(spriteDic, bank.spriteNameList, bank.spriteList, bank);
  } else if (kind == Kind::Texture) {
    spriteDic[name] = {std::make_shared<host::Sprite>(std::static_pointer_cast<host::Texture>(owner)), owner.get()};
  }
}

bool AssetPool::Exists(std::string_view assetName) const {
  // Stops short of Scene, so a name filed only there counts as absent. Scene has to stay behind
  // the searchable kinds in the enum.
  for (int kind = 0; kind < static_cast<int>(Kind::Scene); ++kind) {
    if (m_Shelves[kind].contains(assetName)) return true;
  }
  return fontDic.contains(assetName) || fontMaterialDic.contains(assetName) || spriteDic.contains(assetName);
}

std::nullptr_t AssetPool::Miss(std::string_view name) {
  host::Log::Error("{}:not at pool", name);
  return nullptr;
}

std::shared_ptr<ShaderVariantBank> AssetPool::GetShaderVariantBank(std::string_view name) const {
  return Get<ShaderVariantBank>(Kind::SVCBank, name);
}

std::shared_ptr<host::ShaderVariantCollection> AssetPool::GetShaderVariant(std::string_view name) const {
  return Get<host::ShaderVariantCollection>(Kind::SVC, name);
}

std::shared_ptr<host::FontAsset> AssetPool::GetFont(std::string_view name) const {
  return std::static_pointer_cast<host::FontAsset>(Find(fontDic, name));
}

std::shared_ptr<host::Sprite> AssetPool::GetSprite(std::string_view name) const {
  return std::static_pointer_cast<host::Sprite>(Find(spriteDic, name));
}

std::shared_ptr<host::Material> AssetPool::GetMaterial(std::string_view name) const {
  // The check comes first so that a font material's name does not log a miss on the material
  // shelf. If both have the name, the shelf wins.
  if (Shelf(Kind::Material).contains(name)) return Get<host::Material>(Kind::Material, name);
  return std::static_pointer_cast<host::Material>(Find(fontMaterialDic, name));
}

std::shared_ptr<host::AnimatorOverrideController> AssetPool::GetUnitOverrideAnimator(std::string_view name) const {
  return Get<host::AnimatorOverrideController>(Kind::UnitOverrideAnimator, name);
}

std::shared_ptr<host::AnimatorController> AssetPool::GetUnitAnimator(std::string_view name) const {
  return Get<host::AnimatorController>(Kind::UnitAnimator, name);
}

std::shared_ptr<host::AnimationClip> AssetPool::GetUnitAnimation(std::string_view name) const {
  return Get<host::AnimationClip>(Kind::UnitAnimation, name);
}

std::shared_ptr<host::DataAsset> AssetPool::GetScriptableObject(std::string_view name) const {
  return Get<host::DataAsset>(Kind::ScriptableObject, name);
}

std::shared_ptr<host::Shader> AssetPool::GetShader(const std::string& name) {
  return std::dynamic_pointer_cast<host::Shader>(
      EngineSystem::Current().ResourceManager().LoadFromOpenBundle(Shader_Bundle_Name, name));
}

AssetProxy* AssetPool::GetAssetProxy(const host::Object* asset) const {
  const auto found = assetProxyDic.find(asset);
  return found == assetProxyDic.end() ? nullptr : found->second;
}

// A bank may have taken over the name since: the sprite is then the bank's, and the texture waits for a clear.
void AssetPool::ReleaseSprite(std::string_view name) {
  const auto sprite = spriteDic.find(name);
  const auto texture = Shelf(Kind::Texture).find(name);
  // A bank's sprite normally has no texture entry of its name, so the call ends here and the bank
  // keeps it.
  if (sprite == spriteDic.end() || texture == Shelf(Kind::Texture).end()) return;
  if (sprite->second.owner == texture->second.asset.get()) Drop(Kind::Texture, name);
}

void AssetPool::CleanAsset(const host::Object* asset) {
  for (const Contents* contents : {&fontDic, &fontMaterialDic, &spriteDic}) {
    for (const auto& [name, content] : *contents) {
      // Contents have no shelf entry, so the search moves on to the owner: cleaning one sprite of
      // a bank drops the bank and its other sprites too. The null test keeps a null argument from
      // matching an empty slot in a bank's list.
      if (asset && content.asset.get() == asset) asset = content.owner;
    }
  }
  // Every shelf is searched to the end, since one asset may be filed under several names. Null
  // matches no entry, because none is filed without an asset.
  for (int kind = 0; kind < static_cast<int>(Kind::kCount); ++kind) {
    DropIf(static_cast<Kind>(kind), [&](const std::string&, const Entry& entry) { return entry.asset.get() == asset; });
  }
}

void AssetPool::Drop(Kind kind, std::string_view name) {
  const auto found = Shelf(kind).find(name);
  if (found == Shelf(kind).end()) return;
  // Out of the pool before its count goes back, which may log and so reach any handler.
  const auto dropped = Shelf(kind).extract(found);
  // The extracted node keeps the name and the asset alive to the end of the method, so the bank's
  // name lists can still be read below. The count goes back when the node is destroyed.
  const host::Object& asset = *dropped.mapped().asset;
  assetProxyDic.erase(&asset);
  if (kind == Kind::FontBank) {
    Unindex(fontDic, static_cast<const FontBank&>(asset).fontNameList, asset);
    Unindex(fontMaterialDic, static_cast<const FontBank&>(asset).fontMaterialNameList, asset);
  } else if (kind == Kind::SpriteBank) {
    Unindex(spriteDic, static_cast<const SpriteBank&>(asset).spriteNameList, asset);
  } else if (kind == Kind::Texture) {
    Unindex(spriteDic, {&dropped.key(), 1}, asset);
  }
}

void AssetPool::DropIf(Kind kind, EntryFilter filter) {
  // Names are collected first because Drop erases from the shelf being walked. Drop also accepts a
  // name that has gone in the meantime.
  std::vector<std::string> names;
  for (const auto& [name, entry] : Shelf(kind)) {
    if (filter(name, entry)) names.push_back(name);
  }
  for (const std::string& name : names) Drop(kind, name);
}

void AssetPool::ClearFonts() {
  DropIf(Kind::FontBank, [](const std::string&, const Entry&) { return true; });
}

void AssetPool::Clear(Kind kind, Entries which, const host::TextSet& keep) {
  DropIf(kind, [&](const std::string& name, const Entry& entry) {
    // An entry without a handle counts as ordinary.
    const bool persistent = entry.proxy && entry.proxy->Persist();
    if (keep.contains(name) || persistent != (which == Entries::Persistent)) return false;
    if (persistent) {
      // Declared before the marks are taken back, so this passing count is released after them.
      // For an entry with no count of its own, such as one from AddSpriteBank, it is the only
      // count given back.
      const Held<AssetProxy> closes_unless_held(entry.proxy.get());
      entry.proxy->UnsetAllPersist();
    }
    return true;
  });
}

void AssetPool::ClearKinds(Entries which, const host::TextSet& keep) {
  // Relies on the enum's order: a kind inserted before SpriteBank would escape all three of the
  // general clears.
  for (int kind = static_cast<int>(Kind::SpriteBank); kind < static_cast<int>(Kind::kCount); ++kind) {
    Clear(static_cast<Kind>(kind), which, keep);
  }
}

}  // namespace ZephonEngine
