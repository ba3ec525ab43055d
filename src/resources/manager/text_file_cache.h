#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/indices/res_bundle_indices.h"
#include "resources/caches/bundle_cache.h"

namespace ZephonEngine {

/// Reads data tables by name, inside the call. The resource manager owns at most one. Main thread only.
class ITextFileCache {
 public:
  virtual ~ITextFileCache() = default;

  virtual void Close() = 0;
  /// None after an error line. Throws `std::system_error` when a file on the disk cannot be read.
  virtual std::optional<std::string> LoadFileDefault(const std::string& name) = 0;
};

/// Reads from a main bundle, which it holds but which someone else must have opened. A table that the lookup places in
/// a bundle is read from that one, which is opened at once and stays persistent.
class TextFileCache final : public ITextFileCache {
 public:
  TextFileCache(std::shared_ptr<BundleCache> bundleCache, const std::string& bundlePath,
                std::shared_ptr<const ResBundleIndices> indices, std::string relativeAssetPath);

  /// The bundles that it has opened itself stay readable.
  void Close() override;
  std::optional<std::string> LoadFileDefault(const std::string& name) override;

 private:
  static std::nullopt_t ErrorLog(std::string_view text);
  std::optional<std::string> LoadFileFromDynamic(const AssetInfo& assetInfo);
  std::optional<std::string> LoadFileFromBundle(const std::string& name, const BundleProxy* proxy) const;
  BundleProxy* LoadBundleProxy(const AssetFileInfo& fileInfo);

  std::shared_ptr<BundleCache> m_BundleCache;
  Held<BundleProxy> m_MainProxy;
  host::TextMap<Held<BundleProxy>> m_DynamicProxys;
  std::shared_ptr<const ResBundleIndices> m_Indices;
  std::string m_RelativeAssetPath;
};

/// Reads loose files, in development mode.
class DevTextFileCache final : public ITextFileCache {
 public:
  DevTextFileCache(std::string diskPath, std::shared_ptr<const ResBundleIndices> indices);

  void Close() override;
  std::optional<std::string> LoadFileDefault(const std::string& name) override;

 private:
  std::string m_DiskPath;
  std::shared_ptr<const ResBundleIndices> m_Indices;
};

}  // namespace ZephonEngine
