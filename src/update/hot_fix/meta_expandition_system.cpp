/*
 * Offers one `HotFix`, set up by the scheme below, to the scripts. `Describe` publishes the
 * members, and `Instance` has the world make the object at its first use. The calls are passed on
 * to `HotFix`, which returns at once and answers later through the script functions. `Destroy`
 * drops only the world's hold, while routines under way keep the `HotFix` itself alive.
 */
#include "update/hot_fix/meta_expandition_system.h"

#include "engine/config/engine_config.h"
#include "engine/root/engine_system.h"
#include "host/base/type.h"
#include "host/base/world.h"

namespace {

using ZephonEngine::EngineConfig;

// `HotFix` copies these views but not their characters, so each text must last as long as the
// program. The table "config" also gives the version table its name, "configDiffVersion".
constexpr ZephonEngine::HotFixScheme kScheme{
    .table = "config",
    .diff_name = EngineConfig::ConfigDiff_Name,
    .server_folder = EngineConfig::ConfigDiffRootPath,
    .version_path = EngineConfig::HotFixConfigPath,
    .version_written = "WriteDiffVersion writeConfigLuaHandler",
    .default_written = "WriteDefaultDiff writeConfigLuaHandler",
    .download_failed = "DownloadConfigDifferenceFile Failed",
    .gave_up = "DownloadConfigDifferenceFile Failed count over 5!",
};

}  // namespace

// The strings are the names that scripts use: changing one still compiles here, but breaks the
// scripts that rely on it.
void MetaExpanditionSystem::Describe(host::Type<MetaExpanditionSystem>& type) {
  using Self = MetaExpanditionSystem;
  type.Constant("MaxDownloadCount", MaxDownloadCount);
  type.StaticProperty("Instance", &Self::Instance);
  // Unlike `Instance`, it makes none: nil before the first use and after `Destroy`.
  type.StaticProperty("_instance", [] { return host::World::Find<Self>(); });
  type.Static("Destroy", &Self::Destroy);
  // The count lives in `HotFix`, so setting it moves the point of giving up: 3 leaves two retries,
  // and -2 allows seven.
  type.Property(
      "limitedDownloadCount", [](const Self& self) { return self.hotFix->LimitedDownloadCount(); },
      [](Self& self, int count) { self.hotFix->SetLimitedDownloadCount(count); });
  type.Field("defaultContent", &Self::defaultContent);
  type.Method("GetMetaConfigVersion", &Self::GetMetaConfigVersion);
  type.Method("DownloadConfigDifferenceFile", &Self::DownloadConfigDifferenceFile);
  type.Method("WriteDiffVersion", &Self::WriteDiffVersion);
  type.Method("WriteDefaultDiff", &Self::WriteDefaultDiff);
  type.Method("InitDefaultContent", &Self::InitDefaultContent);
  type.Method("ClearAll", &Self::ClearAll);
}

MetaExpanditionSystem& MetaExpanditionSystem::Instance() { return host::World::Get<MetaExpanditionSystem>(); }

void MetaExpanditionSystem::Destroy() { host::World::Drop<MetaExpanditionSystem>(); }

MetaExpanditionSystem::MetaExpanditionSystem() : hotFix(ZephonEngine::HotFix::Create(kScheme)) {}

std::string MetaExpanditionSystem::GetMetaConfigVersion() const {
  return ZephonEngine::EngineSystem::Current().DynamicAssetVersion()->ConfigLuaVersion();
}

void MetaExpanditionSystem::DownloadConfigDifferenceFile(const std::string& cdnUrl, const std::string& baseMD5InPack,
                                                         std::string newMD5, host::ScriptFunction onFinish,
                                                         host::ScriptFunction onFailed) {
  hotFix->DownloadDifferenceFile(cdnUrl, baseMD5InPack, std::move(newMD5), std::move(onFinish), std::move(onFailed));
}

void MetaExpanditionSystem::WriteDiffVersion(std::optional<std::string> version, host::ScriptFunction onFinish) {
  // An absent version is recorded as "", just as `HotFix::Create` does when the version file is
  // missing.
  hotFix->WriteDiffVersion(version.value_or(""), std::move(onFinish));
}
