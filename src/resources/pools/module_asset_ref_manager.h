#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/indices/named_list.h"
#include "host/base/object.h"

namespace ZephonEngine {

/// Records which asset names the open screens (modules) need, so that a memory warning spares them. It holds no asset
/// itself, and outlives a restart. An empty module name stands for the current module. Main thread only.
class ModuleAssetRefManager final : public host::Object {
 public:
  using Names = std::vector<std::string>;

  /// The names of one module, each kind in the order in which they came.
  class ModuleRefEntity {
   public:
    /// `baseAssets` stay for as long as the module does.
    explicit ModuleRefEntity(std::string name, const Names& baseAssets = {});

    void AddAssetRef(const std::string& assetName, int refCount);
    /// Forgets a name that was added, whatever its count. False for a base name or an unknown one.
    bool ReleaseAsset(const std::string& assetName);
    Names RefAsset() const;
    std::string ToString() const;

    const std::string assetName;
    int openCount = 1;

   private:
    struct Reference {
      std::string name;
      int count = 0;
    };
    using References = NamedList<Reference, &Reference::name>;

    References baseAssetRefDic;
    References externalAssetRefDic;
  };

  ModuleAssetRefManager() { OpenModule("defaultModule"); }

  static void Describe(host::Type<ModuleAssetRefManager>& type);
  static ModuleAssetRefManager& Instance();

  /// Makes it the current one. Opening the current one again only warns.
  void OpenModule(const std::string& moduleName);
  /// The module opened last leaves the stack, whichever is named.
  void CloseModule(const std::string& moduleName);

  std::optional<Names> GetModuleRefAsset(const std::string& moduleName) const;
  /// A name that two modules need is listed twice.
  Names GetAllModuleRefAsset() const;

  void AddAssetRef(const std::string& assetName, const std::string& moduleName) {
    AddMultiAssetRef({assetName}, moduleName);
  }
  void AddMultiAssetRef(const Names& assetNames, const std::string& moduleName);
  void ReleaseAssetRef(const std::string& assetName, const std::string& moduleName);

  /// Forgets every module.
  void Release();
  void LogSelf() const;

  static bool CheckIsPersistantAsset(const std::string& assetName);

 private:
  const std::string& OrCurrent(const std::string& moduleName) const {
    return moduleName.empty() ? curModelName : moduleName;
  }
  ModuleRefEntity* Find(const std::string& moduleName);

  std::list<ModuleRefEntity> moduleDic;
  Names openModuleStack;
  std::string curModelName;
};

}  // namespace ZephonEngine
