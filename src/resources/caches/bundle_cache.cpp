/*
 * Finds bundle files on the device, opens them and closes them. The CreateLoader calls settle a
 * folder and a file name, Open starts the request, and TryLoadBundleFromLoader is polled to take
 * the result. A failure recorded there steers the next CreateLoader over the lookup to the backup
 * copy. ImmediatelyLoad does the whole work in one call instead.
 */
#include "resources/caches/bundle_cache.h"

#include "engine/config/engine_config.h"
#include "engine/files/file_util.h"
#include "engine/indices/res_bundle_indices.h"
#include "engine/root/engine_system.h"
#include "host/base/files.h"
#include "update/folders/path_tools.h"

namespace ZephonEngine {
namespace {

// The last path is returned without a check, so a file that is nowhere shows up as a failed open.
// An empty URL makes the name itself the path.
std::string Locate(const std::string& URL, const std::string& name) {
  if (URL.empty()) return name;
  for (const std::string& folder :
       {EngineSystem::Current().PersisDataPath(), PathTools::SeparateStreamingAssetsPath()}) {
    if (std::string path = FileUtil::PathCombine(folder, name); host::FileExists(path)) return path;
  }
  return FileUtil::PathCombine(URL, name);
}

}  // namespace

BundleProxy::BundleProxy(std::string name) : CountedProxy(std::move(name), "AssetsBundle") {}

// With a limit of 1, the first failure allows a retry, which raises the count to 1, and a second
// failure allows none until Unload zeroes it.
bool BundleProxy::CanReLoad() const { return m_ReTryCount < BundleCache::MaxReTryCount; }

void BundleProxy::CreateLoader(const std::string& URL) { CreateLoaderWithName(URL, Name()); }

void BundleProxy::CreateLoaderWithMD5(const std::string& URL, const std::string& md5Fix) {
  CreateLoaderWithName(URL, FileUtil::VersionedName(Name(), md5Fix));
}

// The retry limit is not tested here, so callers ask NeedsRetry first. Without GUID names a retry
// is counted, but searches for the plain name as before.
void BundleProxy::CreateLoader(const ResBundleIndices& indices) {
  const bool retry = Failed();
  if (retry) IncRetryCount();
  if (!EngineConfig::Instance().AssetBundlesNameWithGUID) return CreateLoader(indices.GetBundleURL(Name()));

  std::string md5;
  const std::string URL = retry ? indices.GetBackUpBundleURL(Name(), &md5) : indices.GetBundleURL(Name(), &md5);
  if (retry) {
    host::SharedLog::Error("Use BackUpBundleURL , Proxy Name is : {}, Back Up Url is {}", Name(), URL);
    // The copy that failed may bear the same name, and would be found first again.
    std::string packaged = FileUtil::PathCombine(URL, FileUtil::VersionedName(Name(), md5));
    if (host::FileExists(packaged)) return Open(std::move(packaged));
  }
  CreateLoaderWithMD5(URL, md5);
}

void BundleProxy::CreateLoaderWithName(const std::string& URL, const std::string& name) { Open(Locate(URL, name)); }

void BundleProxy::Open(std::string path) {
  // Thrown before anything changes, so the pending open keeps its path for the failure message.
  if (m_Loader) throw std::logic_error(fmt::format("the bundle {} is already being opened", Name()));
  m_URL = std::move(path);
  m_Loader = host::Bundle::OpenAsync(m_URL, host::BundleFile::kHeader.size());
  m_Failed = false;
}

bool BundleProxy::TryLoadBundleFromLoader() {
  if (LoadedOrFailed()) return true;
  if (m_Loader && !m_Loader->IsDone()) return false;
  if (m_Loader) {
    m_Bundle = std::exchange(m_Loader, nullptr)->TakeBundle();
    if (!m_Bundle) host::SharedLog::Warning("Load Bundle {} Failed. At: {}", Name(), m_URL);
  }
  // A bundle that came back but is not open also counts as failed.
  m_Failed = !Loaded();
  return true;
}

// A pending open is dropped only after the file has been read, so an exception from the read
// leaves it in place. The plain name is tried in the URL folder alone, while the versioned name
// goes through Locate.
void BundleProxy::ImmediatelyLoad(const std::string& URL, const std::string& md5) {
  if (Loaded()) return;
  std::string path = FileUtil::PathCombine(URL, Name());
  if (!md5.empty() && !host::FileExists(path)) path = Locate(URL, FileUtil::VersionedName(Name(), md5));
  m_Bundle = host::Bundle::OpenFromMemory(host::ReadFile(path));
  m_Loader.reset();
  m_Failed = !m_Bundle;
  if (m_Failed) host::SharedLog::Error("BundleProxy Immediately Load Failed From bytes at File {}", path);
}

std::shared_ptr<host::Object> BundleProxy::LoadAsset(std::string_view name) const {
  return Loaded() && !name.empty() ? m_Bundle->Load(name) : nullptr;
}

std::shared_ptr<host::AssetRequest> BundleProxy::LoadAssetAsync(std::string_view name) const {
  return Loaded() && !name.empty() ? m_Bundle->LoadAsync(name) : nullptr;
}

void BundleProxy::TryToUnload() {
  // HoldsScenes is false for a bundle that is not open, so the exchange below never meets null.
  if (!HoldsScenes() || Persist() || RefCount() != 1) return;
  std::exchange(m_Bundle, nullptr)->Unload(host::LoadedAssets::KeepUntilUnused);
}

// A pending open stays, for the next holder to take up.
void BundleProxy::Unload() {
  m_ReTryCount = 0;
  if (!m_Bundle) return;
  // A bundle of scenes keeps its loaded assets whatever UnloadAllLoadedObjects says.
  const bool release = UnloadAllLoadedObjects && !m_Bundle->HoldsScenes();
  std::exchange(m_Bundle, nullptr)->Unload(release ? host::LoadedAssets::Release : host::LoadedAssets::KeepUntilUnused);
}

}  // namespace ZephonEngine
