#pragma once

#include <memory>
#include <string>

#include "engine/tasks/coroutine_task.h"
#include "engine/versions/asset_version.h"

namespace host {
class WebRequest;
}

namespace ZephonEngine {

/// Reads the two copies of the content version file: the packaged one and the one that updates write. A copy that is
/// missing or damaged gives `AssetVersion::Empty()`, and is no failure of the task. Main thread only.
class LoadAssetVersionTask final : public CoroutineTask {
 public:
  LoadAssetVersionTask(std::string appVersionPath, std::string dynamicVersionPath);

  /// Replaces the written copy. A failure is logged, and gives false.
  static bool WriteVersionFile(const std::shared_ptr<AssetVersion>& ver, const std::string& filePath);

  const std::shared_ptr<AssetVersion>& AppVersion() const { return m_AppVersion; }
  /// The versions in effect: the written copy's, or else the very object `AppVersion`.
  const std::shared_ptr<AssetVersion>& Version() const { return m_Version; }

  bool Success() const { return m_Success; }
  void SetSuccess(bool success) { m_Success = success; }
  /// Why the packaged copy could not be parsed; otherwise empty.
  const std::string& Error() const { return m_Error; }

  EngineEvent FinishedEvent;

 private:
  host::Routine CoroutineMethod() override;
  void OnFinished() override { FinishedEvent.Raise(this); }

  std::shared_ptr<AssetVersion> ReadPackagedCopy(const host::WebRequest& request);
  std::shared_ptr<AssetVersion> ReadWrittenCopy() const;

  const std::string m_AppVersionPath;
  const std::string m_DynamicVersionPath;
  std::shared_ptr<AssetVersion> m_AppVersion = AssetVersion::Empty();
  std::shared_ptr<AssetVersion> m_Version = AssetVersion::Empty();
  bool m_Success = false;
  std::string m_Error;
};

}  // namespace ZephonEngine
