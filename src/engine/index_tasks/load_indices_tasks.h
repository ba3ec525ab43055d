#pragma once

#include <memory>
#include <string>

#include "engine/indices/asset_dependence_indices.h"
#include "engine/indices/asset_file_indices.h"
#include "engine/indices/lua_file_indices.h"
#include "engine/indices/res_bundle_indices.h"
#include "engine/tasks/coroutine_task.h"
#include "host/base/log.h"

namespace host {
class WebRequest;
}

// The tasks that load each index from its two copies, the packaged and the downloaded one. A missing or damaged copy is
// no failure: what could be read is the result. Main thread only.
namespace ZephonEngine {

/// The events and the outcome that all index loads have.
class LoadIndicesTask : public CoroutineTask {
 public:
  bool Success() const { return m_Success; }
  void SetSuccess(bool success) { m_Success = success; }
  /// Empty when nothing went wrong.
  const std::string& Error() const { return m_Error; }

  /// For whoever installs the result: raised just ahead of `FinishedEvent`.
  EngineEvent PreFinishedEvent;
  EngineEvent FinishedEvent;

 protected:
  /// Also logs the text.
  void SetError(std::string text, host::LogType level = host::LogType::Log);
  void SetError(const std::exception& failure);

 private:
  void OnFinished() override;

  bool m_Success = false;
  std::string m_Error;
};

/// Where the two copies lie.
class IndexCopies {
 public:
  const std::string& AppIndicesPath() const { return m_AppIndicesPath; }
  const std::string& DynamicIndiciesPath() const { return m_DynamicIndiciesPath; }

 protected:
  IndexCopies(std::string_view taskName, std::string appFile, std::string dynamicFile);

 private:
  const std::string m_AppIndicesPath;
  const std::string m_DynamicIndiciesPath;
};

/// A load that builds a new lookup.
class BaseLoadFileIndicesTask : public LoadIndicesTask {
 public:
  const std::shared_ptr<ResBundleIndices>& ResIndices() const { return m_resBundleIndics; }

 private:
  const std::shared_ptr<ResBundleIndices> m_resBundleIndics = std::make_shared<ResBundleIndices>();
};

/// Reads both file indices at once, and builds the lookup from them.
class LoadFileIndicesTask final : public BaseLoadFileIndicesTask, public IndexCopies {
 public:
  /// `appFile` is a URL, `dynamicFile` a path.
  LoadFileIndicesTask(std::string appFile, std::string dynamicFile);

  // Null for a copy that gave nothing.
  const std::shared_ptr<AssetFileIndices>& AppIndices() const { return m_AppIndices; }
  const std::shared_ptr<AssetFileIndices>& DynamicIndices() const { return m_DynamicIndices; }

  /// Parses a finished request here and now. Null when it failed.
  std::shared_ptr<AssetFileIndices> LoadAppBundleIndices(const host::WebRequest& request);

 private:
  enum class Copy { Downloaded, Packaged };

  host::Routine CoroutineMethod() override;

  /// Reports a failure.
  bool Arrived(const host::WebRequest& request);
  void AddToResIndices(const AssetFileIndices* indices, Copy copy);

  std::shared_ptr<AssetFileIndices> m_AppIndices;
  std::shared_ptr<AssetFileIndices> m_DynamicIndices;
};

/// The downloaded script index, filled up with the packaged scripts that it lacks.
class LoadLuaIndicesTask final : public LoadIndicesTask, public IndexCopies {
 public:
  /// `appFile` names a built-in text resource, with its extension.
  LoadLuaIndicesTask(std::string_view appFile, std::string dynamicFile);

  /// Never null.
  const std::shared_ptr<LuaFileIndices>& LuaIndices() const { return m_luaFileIndices; }

 private:
  host::Routine CoroutineMethod() override;

  std::shared_ptr<LuaFileIndices> m_luaFileIndices = std::make_shared<LuaFileIndices>();
};

/// The downloaded dependence index or, when that gives nothing, the packaged one.
class LoadDependenceIndicesTask final : public LoadIndicesTask, public IndexCopies {
 public:
  /// `appFile` is a URL, `dynamicFile` a path.
  LoadDependenceIndicesTask(std::string appFile, std::string dynamicFile);

  /// Null when there is neither.
  const std::shared_ptr<AssetDependenceIndices>& DependenceIndices() const { return m_DependenceIndices; }

 private:
  host::Routine CoroutineMethod() override;
  host::Routine LoadPackagedCopy();

  std::shared_ptr<AssetDependenceIndices> m_DependenceIndices;
};

}  // namespace ZephonEngine
