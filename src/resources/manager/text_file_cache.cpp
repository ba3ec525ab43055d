/*
 * Reads data tables by name and returns their bytes. The bundle reader asks the lookup where a
 * table lives: without an entry it reads the main bundle, and with a bundle entry it opens that
 * bundle on first use and keeps its hold in a map for later calls. The development reader turns
 * the name into a path on the disk and reads the file there.
 */
#include "resources/manager/text_file_cache.h"

#include "engine/config/engine_config.h"
#include "engine/files/file_util.h"
#include "host/assets/text_asset.h"
#include "host/base/files.h"

namespace ZephonEngine {

TextFileCache::TextFileCache(std::shared_ptr<BundleCache> bundleCache, const std::string& bundlePath,
                             std::shared_ptr<const ResBundleIndices> indices, std::string relativeAssetPath)
    : m_BundleCache(std::move(bundleCache)),
      m_Indices(std::move(indices)),
      m_RelativeAssetPath(std::move(relativeAssetPath)) {
  // A missing argument is logged but does not stop construction. Without the lookup, each name is
  // sought in the main bundle; without the cache, the main hold stays empty and reads from it end
  // in an error line.
  if (!m_BundleCache) host::SharedLog::Error("TextFileCache bundleCache is null");
  if (bundlePath.empty()) host::SharedLog::Error("TextFileCache bundlePath is null or empty");
  if (!m_Indices) host::SharedLog::Error("TextFileCache indices is null");
  if (m_BundleCache) m_MainProxy = m_BundleCache->Hold(bundlePath);
}

void TextFileCache::Close() {
  m_MainProxy = {};
  m_BundleCache.reset();
}

std::optional<std::string> TextFileCache::LoadFileDefault(const std::string& name) {
  const AssetInfo* const asset = m_Indices ? m_Indices->GetAssetInfo(name) : nullptr;
  if (!asset) return LoadFileFromBundle(name, m_MainProxy.Get());
  if (asset->Storage() == AssetInfo::StorageMode::BundleFile) return LoadFileFromDynamic(*asset);
  // A table listed with another storage mode fails here; the main bundle is not tried instead.
  return ErrorLog("Text File'StorageMode is Resource or Raw. Not Support Now." + name);
}

// Returning nullopt lets a caller log and fail in a single return statement.
std::nullopt_t TextFileCache::ErrorLog(std::string_view text) {
  host::SharedLog::Error("Load TextFile Failed: {}", text);
  return std::nullopt;
}

std::optional<std::string> TextFileCache::LoadFileFromDynamic(const AssetInfo& assetInfo) {
  // m_Indices needs no check: LoadFileDefault gets here only with an asset that came out of it.
  const AssetFileInfo* const file = m_Indices->GetBundleFileInfo(assetInfo.VirtualPath());
  if (const BundleProxy* proxy = file ? LoadBundleProxy(*file) : nullptr) {
    return LoadFileFromBundle(std::string(assetInfo.Name()), proxy);
  }
  return ErrorLog(fmt::format("Null Dynamic {}{} at {}", file ? "BundleProxy" : "AssetFileInfo", assetInfo.Name(),
                              assetInfo.VirtualPath()));
}

BundleProxy* TextFileCache::LoadBundleProxy(const AssetFileInfo& fileInfo) {
  // Looked up before the cache is needed, so a bundle opened earlier can still be read after
  // Close, while a new one cannot be opened.
  if (const auto found = m_DynamicProxys.find(fileInfo.FileName()); found != m_DynamicProxys.end()) {
    return found->second.Get();
  }
  if (!m_BundleCache) return nullptr;
  Held<BundleProxy> proxy = m_BundleCache->Hold(fileInfo.FileName());
  if (!proxy) return nullptr;
  // Before the mark, so that a file that cannot be read leaves no count behind.
  proxy->ImmediatelyLoad(fileInfo.LocationPath(), std::string(fileInfo.Md5()));
  proxy->SetPersist();
  // The map now owns the hold. Nothing here erases an entry, so the raw pointer stays good as long
  // as this object lives.
  return m_DynamicProxys.emplace(fileInfo.FileName(), std::move(proxy)).first->second.Get();
}

std::optional<std::string> TextFileCache::LoadFileFromBundle(const std::string& name, const BundleProxy* proxy) const {
  if (!proxy) return ErrorLog("Null BundleProxy " + name);
  const std::string path = FileUtil::PathCombine(m_RelativeAssetPath, name + EngineConfig::Binary_Assets_Postfix);
  // The cast makes an asset of another class end in the same error as a missing one.
  if (const auto text = std::dynamic_pointer_cast<host::TextAsset>(proxy->LoadAsset(path))) return text->Bytes();
  return ErrorLog(fmt::format("Load {}: null TextAsset {} at {}", name, path, proxy->Name()));
}

DevTextFileCache::DevTextFileCache(std::string diskPath, std::shared_ptr<const ResBundleIndices> indices)
    : m_DiskPath(std::move(diskPath)), m_Indices(std::move(indices)) {
  if (m_DiskPath.empty()) host::SharedLog::Error("DevTextFileCache diskPath is null or empty");
  if (!m_Indices) host::SharedLog::Error("DevTextFileCache indices is null");
}

void DevTextFileCache::Close() {
  m_DiskPath.clear();
  // Dropping the lookup is what makes later loads fail with an error line, since LoadFileDefault
  // tests it and not the disk path.
  m_Indices.reset();
}

std::optional<std::string> DevTextFileCache::LoadFileDefault(const std::string& name) {
  if (m_Indices && host::StaysInside(name)) return host::ReadFile(m_Indices->GetNativeAssetPath(name, m_DiskPath));
  host::SharedLog::Error("Load Text File Failed{}", FileUtil::PathCombine(m_DiskPath, name));
  return std::nullopt;
}

}  // namespace ZephonEngine
