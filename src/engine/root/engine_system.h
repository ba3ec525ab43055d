#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/root/coroutine_task_manager.h"
#include "engine/root/engine_hooks.h"
#include "engine/versions/asset_version.h"
#include "engine/versions/language.h"
#include "engine/versions/version.h"

namespace ZephonEngine {

/// The engine root of one run of the game: it owns the three managers, and holds the content versions and the storage
/// roots. Make it with `std::make_shared`; `Init` hands it to the world.
///
/// Main thread only. A restart drops it while jobs may still run, so a job gets copies of what it needs.
class EngineSystem final : public host::Object {
 public:
  /// Null before the first `Init`, and from a restart until the next.
  static EngineSystem* Instance();
  /// For callers that cannot work without a root: throws `std::logic_error` when there is none.
  static EngineSystem& Current();
  /// Clears `Instance`. The old root lasts to the end of the frame, so its managers may call this; its tasks take no
  /// further step.
  static void Destroy();

  EngineSystem();

  /// Becomes `Instance`, unless there is one, and builds the managers. Task routines will run on `behaviour`.
  void Init(host::Component* behaviour, bool developMode, const ZephonEngine::Language* language);

  // Each throws `std::logic_error` when `Init` has not built that manager.
  ZephonEngine::CoroutineTaskManager& CoroutineTaskManager() const;
  BaseResourceManager& ResourceManager() const;
  ZephonEngine::FileManager& FileManager() const;
  bool HasResourceManager() const { return m_ResMgr.manager != nullptr; }

  bool DevelopMode() const { return m_DevelopMode; }

  // None of these four is ever null: setting null stores the invariant language or the empty version.
  const ZephonEngine::Language* Language() const { return m_Language; }
  void SetLanguage(const ZephonEngine::Language* language);
  /// Given to the packaged index records that carry no version.
  const Version* AppBundleVersion() const { return m_AppBundleVersion; }
  void SetAppBundleVersion(const Version* version);
  /// Of the packaged content.
  const std::shared_ptr<AssetVersion>& AppAssetVersion() const { return m_AppAssetVersion; }
  void SetAppAssetVersion(const std::shared_ptr<AssetVersion>& version);
  /// Of the downloaded content.
  const std::shared_ptr<AssetVersion>& DynamicAssetVersion() const { return m_DyamicAssetVersion; }
  void SetDynamicAssetVersion(const std::shared_ptr<AssetVersion>& version);

  /// For downloads; empty means none.
  const std::string& InternetProxy() const { return m_InternetProxy; }
  void SetInternetProxy(std::string proxy) { m_InternetProxy = std::move(proxy); }

  /// The platform folder's name. Setting it derives the four roots below, and makes the writable one.
  const std::string& RelativePath() const { return m_RelativePath; }
  void SetRelativePath(std::optional<std::string> relativePath);
  const std::string& StreamAssetsUrl() const { return m_StreamAssetsUrl; }
  const std::string& StreamAssetsPath() const { return m_StreamAssetsPath; }
  const std::string& PersisDataUrl() const { return m_PersisDataUrl; }
  const std::string& PersisDataPath() const { return m_PersisDataPath; }

  /// Goes before an asset's name when it is loaded out of a bundle.
  const std::string& RelativeAssetPath() const { return m_RelativeAssetPath; }
  void SetRelativeAssetPath(std::string path) { m_RelativeAssetPath = std::move(path); }

  /// Makes the object survive scene loads. Null is ignored.
  void AddPersistObject(host::SceneObject* object);
  /// Only forgets the object: it goes on surviving scene loads.
  void RemovePersistObject(host::SceneObject* object);

 private:
  void BuildManagers(host::Component& behaviour);

  const ZephonEngine::Language* m_Language = ZephonEngine::Language::Invariant();
  const Version* m_AppBundleVersion = Version::Empty();
  std::shared_ptr<AssetVersion> m_AppAssetVersion = AssetVersion::Empty();
  std::shared_ptr<AssetVersion> m_DyamicAssetVersion = AssetVersion::Empty();
  std::string m_InternetProxy;
  bool m_DevelopMode = false;
  std::string m_RelativePath;
  std::string m_StreamAssetsUrl;
  std::string m_StreamAssetsPath;
  std::string m_PersisDataUrl;
  std::string m_PersisDataPath;
  std::string m_RelativeAssetPath;
  std::unordered_set<host::Ref<host::SceneObject>> m_PersisObjects;

  // Last, so that the rest still stands while they are destroyed.
  std::shared_ptr<ZephonEngine::CoroutineTaskManager> m_CoroutineTaskMgr;
  OwnedManager<BaseResourceManager> m_ResMgr;
  OwnedManager<ZephonEngine::FileManager> m_FileMgr;
};

}  // namespace ZephonEngine
