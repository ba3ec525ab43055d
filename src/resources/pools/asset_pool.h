#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/graphics/shader.h"
#include "host/motion/animation_clip.h"
#include "host/motion/animator_controller.h"
#include "resources/caches/asset_cache.h"
#include "resources/pools/banks.h"

class ZylConfig;
namespace Corvane::Cutscence {
class ScenarioScript;
}

namespace ZephonEngine {

/// Every loaded asset that is no template, by kind and by the name that it was asked for. It holds one count on each
/// asset's handle; what comes out of a bank or a texture lives and goes with that owner. Main thread only.
class AssetPool final {
 public:
  static constexpr const char* Shader_Bundle_Name = "Shader.bundle";

  /// The kinds from `SpriteBank` on are cleared together, in this order.
  enum class Kind {
    SVCBank,
    SVC,
    FontBank,
    SpriteBank,
    Texture,
    Material,
    UnitOverrideAnimator,
    UnitAnimator,
    UnitAnimation,
    ScenarioScript,
    ScriptableObject,
    ZylConfig,
    /// Whatever is none of the others, such as a scene's placeholder. It can be neither read back nor found.
    Scene,
    kCount
  };

  /// Which entries a clear drops. Dropping a persistent one takes back all its persist marks.
  enum class Entries { Ordinary, Persistent };

  static AssetPool& Instance();
  /// Drops everything, persistent or not, and forgets the pool.
  static void Destroy();

  /// By the asset's class.
  static Kind KindOf(const host::Object& asset);

  /// Files the asset by its kind. A sprite bank, a texture or a material is ignored when its name is taken; any other
  /// replaces the entry of its name. Null is ignored.
  void Add(const std::string& name, const std::shared_ptr<host::Object>& asset);
  // The same, for a caller that knows the kind.
  void AddSVCBank(const std::string& name, std::shared_ptr<ShaderVariantBank> bank) { File(Kind::SVCBank, name, bank); }
  void AddSVC(const std::string& name, std::shared_ptr<host::ShaderVariantCollection> svc) {
    File(Kind::SVC, name, svc);
  }
  void AddFontBank(const std::string& name, std::shared_ptr<FontBank> bank) { File(Kind::FontBank, name, bank); }
  void AddTexture(const std::string& name, std::shared_ptr<host::Texture> texture) {
    File(Kind::Texture, name, texture);
  }
  void AddMaterial(const std::string& name, std::shared_ptr<host::Material> material) {
    File(Kind::Material, name, material);
  }
  void AddUnitOverrideAnimator(const std::string& name, std::shared_ptr<host::AnimatorOverrideController> controller) {
    File(Kind::UnitOverrideAnimator, name, controller);
  }
  void AddUnitAnimator(const std::string& name, std::shared_ptr<host::AnimatorController> controller) {
    File(Kind::UnitAnimator, name, controller);
  }
  void AddUnitAnimation(const std::string& name, std::shared_ptr<host::AnimationClip> clip) {
    File(Kind::UnitAnimation, name, clip);
  }
  void AddScenarioScript(const std::string& name, std::shared_ptr<host::Asset> script) {
    File(Kind::ScenarioScript, name, script);
  }
  void AddScriptableObject(const std::string& name, std::shared_ptr<host::DataAsset> asset) {
    File(Kind::ScriptableObject, name, asset);
  }
  void AddZylConfig(const std::string& name, std::shared_ptr<host::Asset> config) {
    File(Kind::ZylConfig, name, config);
  }
  void AddScene(const std::string& name, std::shared_ptr<host::Object> object) { File(Kind::Scene, name, object); }
  /// For a bank that came with some other object: unlike the others, this takes no count.
  void AddSpriteBank(const std::string& name, std::shared_ptr<SpriteBank> bank);

  /// Also true for the name of a font, a font material or a bank's sprite.
  bool Exists(std::string_view assetName) const;
  bool ContainsSVCBank(std::string_view name) const { return Shelf(Kind::SVCBank).contains(name); }
  bool ContainsSVC(std::string_view name) const { return Shelf(Kind::SVC).contains(name); }

  // Each gives null, after an error line, for a name that it does not hold.
  std::shared_ptr<ShaderVariantBank> GetShaderVariantBank(std::string_view name) const;
  std::shared_ptr<host::ShaderVariantCollection> GetShaderVariant(std::string_view name) const;
  std::shared_ptr<host::FontAsset> GetFont(std::string_view name) const;
  std::shared_ptr<host::Sprite> GetSprite(std::string_view name) const;
  /// A material, or else a font material.
  std::shared_ptr<host::Material> GetMaterial(std::string_view name) const;
  std::shared_ptr<host::AnimatorOverrideController> GetUnitOverrideAnimator(std::string_view name) const;
  std::shared_ptr<host::AnimatorController> GetUnitAnimator(std::string_view name) const;
  std::shared_ptr<host::AnimationClip> GetUnitAnimation(std::string_view name) const;
  std::shared_ptr<host::DataAsset> GetScriptableObject(std::string_view name) const;
  // These two classes lie above this library: as templates, the getters are compiled where the classes are known.
  template <class T = Corvane::Cutscence::ScenarioScript>
  std::shared_ptr<T> GetScenarioScript(std::string_view name) const {
    return Get<T>(Kind::ScenarioScript, name);
  }
  template <class T = ::ZylConfig>
  std::shared_ptr<T> GetZylConfig(std::string_view name) const {
    return Get<T>(Kind::ZylConfig, name);
  }

  /// By its full path, from the shader bundle, inside the call. It is not pooled. Null, silently, when it is not there
  /// or the bundle is not open.
  static std::shared_ptr<host::Shader> GetShader(const std::string& name);

  /// Null for what was not filed by itself, such as a font or a sprite.
  AssetProxy* GetAssetProxy(const host::Object* asset) const;

  /// Drops a sprite that was made from a texture, with the texture. A bank's sprites stay.
  void ReleaseSprite(std::string_view name);
  /// Drops the asset or, for a font, a font material or a sprite, its owner.
  void CleanAsset(const host::Object* asset);

  /// Drops the font banks and all that came out of them, persistent or not.
  void ClearFonts();
  void Clear(Kind kind, Entries which, const host::TextSet& keep = {});
  // These three leave the fonts and the shader variants.
  void ClearAll() { ClearKinds(Entries::Ordinary, {}); }
  void ClearAllPersistent() { ClearKinds(Entries::Persistent, {}); }
  void ClearByMemoryWarning(const host::TextSet& keep) { ClearKinds(Entries::Ordinary, keep); }

 private:
  struct Entry {
    std::shared_ptr<host::Object> asset;
    /// Null for an empty name.
    std::shared_ptr<AssetProxy> proxy;
    Held<AssetProxy> count;
  };

  /// Something that came out of the entry `owner`.
  struct Content {
    std::shared_ptr<host::Object> asset;
    const host::Object* owner;
  };

  using Contents = host::TextMap<Content>;
  using EntryFilter = host::FunctionRef<bool(const std::string&, const Entry&)>;

  host::TextMap<Entry>& Shelf(Kind kind) { return m_Shelves[static_cast<int>(kind)]; }
  const host::TextMap<Entry>& Shelf(Kind kind) const { return m_Shelves[static_cast<int>(kind)]; }

  template <class T>
  std::shared_ptr<T> Get(Kind kind, std::string_view name) const {
    return std::dynamic_pointer_cast<T>(Find(Shelf(kind), name));
  }
  template <class Map>
  static std::shared_ptr<host::Object> Find(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? Miss(name) : found->second.asset;
  }
  static std::nullptr_t Miss(std::string_view name);

  void File(Kind kind, const std::string& name, std::shared_ptr<host::Object> asset);
  bool Ignores(Kind kind, std::string_view name) const;
  Entry& Store(Kind kind, const std::string& name, std::shared_ptr<host::Object> asset);
  void IndexContents(Kind kind, const std::string& name, const std::shared_ptr<host::Object>& owner);
  void Drop(Kind kind, std::string_view name);
  void DropIf(Kind kind, EntryFilter filter);
  void ClearKinds(Entries which, const host::TextSet& keep);

  std::array<host::TextMap<Entry>, static_cast<int>(Kind::kCount)> m_Shelves;
  std::unordered_map<const host::Object*, AssetProxy*> assetProxyDic;
  Contents fontDic;
  Contents fontMaterialDic;
  Contents spriteDic;
};

}  // namespace ZephonEngine
