/*
 * Loads the file, script and dependence indices, each from a downloaded and a packaged copy,
 * mostly in jobs that the coroutines wait for. The copies combine differently: file records of
 * both are entered in turn, packaged scripts are merged into the downloaded index, and packaged
 * dependences are read only when the download gave none. A packaged copy that does not arrive does
 * not stop a routine, which goes on with what it has and still sets success.
 */
#include "engine/index_tasks/load_indices_tasks.h"

#include "engine/files/empty_argument.h"
#include "engine/files/file_util.h"
#include "engine/index_tasks/read_indices_tasks.h"
#include "engine/root/engine_system.h"
#include "host/assets/built_in.h"
#include "host/assets/text_asset.h"
#include "host/io/web_request.h"

namespace ZephonEngine {

void LoadIndicesTask::SetError(std::string text, host::LogType level) {
  m_Error = std::move(text);
  // The text is stored whether or not logging is enabled; only the log line depends on it.
  if (host::SharedLog::Enabled()) host::Log::Write({level, m_Error});
}

void LoadIndicesTask::SetError(const std::exception& failure) {
  m_Error = failure.what();
  host::SharedLog::Exception(failure);
}

void LoadIndicesTask::OnFinished() {
  PreFinishedEvent.Raise(this);
  FinishedEvent.Raise(this);
}

IndexCopies::IndexCopies(std::string_view taskName, std::string appFile, std::string dynamicFile)
    : m_AppIndicesPath(std::move(appFile)), m_DynamicIndiciesPath(std::move(dynamicFile)) {
  // Checks the members, because the parameters have been moved from by now.
  ReportIfEmpty(taskName, "appFile", m_AppIndicesPath);
  ReportIfEmpty(taskName, "dynamicFile", m_DynamicIndiciesPath);
}

LoadFileIndicesTask::LoadFileIndicesTask(std::string appFile, std::string dynamicFile)
    : IndexCopies("LoadFileIndicesTask", std::move(appFile), std::move(dynamicFile)) {}

host::Routine LoadFileIndicesTask::CoroutineMethod() {
  // Started before the request, so that both are under way together. Its result is collected only
  // after the packaged copy has been dealt with.
  const auto downloaded = StartJob<ReadFileIndicesTask>(DynamicIndiciesPath());
  const auto request = host::WebRequest::Get(AppIndicesPath());
  co_yield request;

  if (Arrived(*request)) {
    const auto packaged = StartJob<ReadAppIndicesTask>(request->TakeBody(), AppIndicesPath());
    co_yield packaged->UntilDone();
    m_AppIndices = packaged->FileIndices();
  }
  co_yield downloaded->UntilDone();
  m_DynamicIndices = downloaded->FileIndices();

  // Downloaded records are entered before packaged ones, and a null index adds nothing.
  // `BuildAssetFromFile` comes after both calls, so that it runs with the records of both in
  // place.
  AddToResIndices(m_DynamicIndices.get(), Copy::Downloaded);
  AddToResIndices(m_AppIndices.get(), Copy::Packaged);
  ResIndices()->BuildAssetFromFile();
  SetSuccess(true);
}

bool LoadFileIndicesTask::Arrived(const host::WebRequest& request) {
  if (request.Failed()) SetError("Load App AssetFileIndices Failed: " + request.Error());
  return !request.Failed();
}

void LoadFileIndicesTask::AddToResIndices(const AssetFileIndices* indices, Copy copy) {
  if (!indices) return;
  const EngineSystem& engine = EngineSystem::Current();
  const bool packaged = copy == Copy::Packaged;
  // One string is shared by all records of a copy, instead of one string for each record.
  const auto location =
      std::make_shared<const std::string>(packaged ? engine.StreamAssetsPath() : engine.PersisDataPath());
  for (const std::shared_ptr<AssetFileInfo>& record : indices->AssetList()) {
    // A packaged record without a version takes that of the app bundle. A downloaded record keeps
    // what it came with, even an empty version.
    if (packaged && Version::IsNullOrEmpty(record->Version())) record->SetVersion(engine.AppBundleVersion());
    record->SetLocationPath(location);
    if (packaged) ResIndices()->SetBackUpBundleFileInfo(record);
    ResIndices()->BuildBoundFileInfo(record);
  }
}

// Parses on the calling thread, whereas the coroutine above hands the bytes to a job. Null means
// that the request failed, and the error is then already set.
std::shared_ptr<AssetFileIndices> LoadFileIndicesTask::LoadAppBundleIndices(const host::WebRequest& request) {
  if (!Arrived(request)) return nullptr;
  auto indices = std::make_shared<AssetFileIndices>();
  indices->LoadBytes(request.Body(), request.Url());
  return indices;
}

LoadLuaIndicesTask::LoadLuaIndicesTask(std::string_view appFile, std::string dynamicFile)
    : IndexCopies("LoadLuaIndicesTask", FileUtil::WithoutExtension(appFile), std::move(dynamicFile)) {}

host::Routine LoadLuaIndicesTask::CoroutineMethod() {
  const auto downloaded = StartJob<ReadLuaIndicesTask>(DynamicIndiciesPath());
  co_yield downloaded->UntilDone();
  // Without a downloaded index the member keeps the object it had. `FillFrom` is called on it
  // below, so it must not be null.
  if (downloaded->LuaIndices()) m_luaFileIndices = downloaded->LuaIndices();

  const auto request = host::BuiltIn::LoadAsync(AppIndicesPath());
  co_yield request;
  if (const auto resource = request->ResultAs<host::TextAsset>()) {
    const auto packaged = StartJob<ReadAppLuaIndicesTask>(resource->Bytes(), AppIndicesPath());
    co_yield packaged->UntilDone();
    if (packaged->LuaIndices()) m_luaFileIndices->FillFrom(*packaged->LuaIndices());
  }
  SetSuccess(true);
  // Success is already set while the routine waits one more frame before it ends.
  co_yield host::NextFrame{};
}

LoadDependenceIndicesTask::LoadDependenceIndicesTask(std::string appFile, std::string dynamicFile)
    : IndexCopies("LoadDependenceIndicesTask", std::move(appFile), std::move(dynamicFile)) {}

host::Routine LoadDependenceIndicesTask::CoroutineMethod() {
  const auto downloaded = StartJob<ReadDependenceIndicesTask>(DynamicIndiciesPath());
  co_yield downloaded->UntilDone();
  m_DependenceIndices = downloaded->DependenceIndices();
  // The packaged copy is a substitute here and is not merged: once there is a downloaded index, it
  // is not even requested.
  if (!m_DependenceIndices) co_yield LoadPackagedCopy();
  SetSuccess(true);
}

host::Routine LoadDependenceIndicesTask::LoadPackagedCopy() {
  const auto request = host::WebRequest::Get(AppIndicesPath());
  co_yield request;
  // Leaves `m_DependenceIndices` null and the error set; the calling routine then carries on.
  if (request->Failed()) co_return SetError(request->Error(), host::LogType::Error);
  // An empty copy gives no index, so that the one in force stays.
  if (request->Body().empty()) co_return;
  m_DependenceIndices = std::make_shared<AssetDependenceIndices>();
  m_DependenceIndices->LoadBytes(request->Body(), AppIndicesPath());
}

}  // namespace ZephonEngine
