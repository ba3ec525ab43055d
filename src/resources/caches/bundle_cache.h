#pragma once

#include <memory>
#include <string>

#include "host/assets/bundle.h"
#include "resources/caches/proxy_cache.h"

namespace ZephonEngine {

class ResBundleIndices;

/// The handle of one bundle file: it finds the file on the device, opens it and unloads it. Main thread only.
class BundleProxy final : public CountedProxy {
 public:
  explicit BundleProxy(std::string name);

  bool Loaded() const override { return m_Bundle && m_Bundle->IsOpen(); }
  bool IsLoading() const { return m_Loader != nullptr; }
  /// Null unless it is open.
  host::Bundle* InnerAB() const { return Loaded() ? m_Bundle.get() : nullptr; }
  bool HoldsScenes() const { return Loaded() && m_Bundle->HoldsScenes(); }

  int ReTryCount() const { return m_ReTryCount; }
  void IncRetryCount() { ++m_ReTryCount; }
  bool CanReLoad() const;
  bool NeedsRetry() const { return Failed() && CanReLoad(); }

  // Each starts an open, and throws `std::logic_error` while one is pending. A copy in the writable folder, and then
  // one in the extra-package folder, goes before the one in the folder `URL`.
  void CreateLoader(const std::string& URL);
  void CreateLoaderWithMD5(const std::string& URL, const std::string& md5Fix);
  /// Opens the copy that the lookup chose or, after a failure, counts a retry and opens the packaged one.
  void CreateLoader(const ResBundleIndices& indices);

  /// Polls the open. True when there is nothing more to wait for.
  bool TryLoadBundleFromLoader();

  /// Opens it inside this call, from memory. The digest joins the name when there is no file of the plain name. Throws
  /// `std::system_error` when the file cannot be read.
  void ImmediatelyLoad(const std::string& URL, const std::string& md5 = "");

  // By full path. Null for an empty one, and while the bundle is not open.
  std::shared_ptr<host::Object> LoadAsset(std::string_view name) const;
  std::shared_ptr<host::AssetRequest> LoadAssetAsync(std::string_view name) const;

  /// Unloads a bundle of scenes that has exactly one holder and no persist mark. The count stays.
  void TryToUnload();

  /// Whether closing also lets go of the assets that were loaded out of it.
  bool UnloadAllLoadedObjects = true;

 private:
  void CreateLoaderWithName(const std::string& URL, const std::string& name);
  void Open(std::string path);
  void Unload() override;

  std::shared_ptr<host::BundleRequest> m_Loader;
  std::shared_ptr<host::Bundle> m_Bundle;
  std::string m_URL;
  int m_ReTryCount = 0;
};

/// The handles of the bundle files, by file name. The resource manager and its tasks share it. Main thread only.
class BundleCache final : public ProxyCache<BundleProxy> {
 public:
  static constexpr int MaxReTryCount = 1;

  static bool IsShared(const BundleProxy* proxy) { return proxy && proxy->RefCount() > 1; }
};

}  // namespace ZephonEngine
