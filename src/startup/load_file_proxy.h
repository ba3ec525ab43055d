#pragma once

#include <string>

#include "engine/tasks/task.h"
#include "host/base/routine.h"
#include "update/flows/proxy.h"
#include "update/flows/statuses.h"

/// The second half of the start-up, once the content is up to date: it loads the three indices, lets go of the start-up
/// panels and their fonts, and pools the language's fonts and the common UI templates.
class LoadFileProxy final : public Proxy {
 public:
  explicit LoadFileProxy(ProxyContainer& main);

  const std::string& ShaderBundleName() const { return _shaderBundleName; }
  /// The shader bundle's stored name before the update. When it differs afterwards, the bundle is opened again.
  const std::string& ShaderBundlePath() const { return _shaderBundlePath; }
  void SetShaderBundlePath(std::string path) { _shaderBundlePath = std::move(path); }

  /// The handler is called once, when the language's fonts are pooled.
  void StartLoadFile(ClientDownloadStatus downloadStatus, ZephonEngine::EngineEventHandler loadFontFinishedHandler);

 private:
  void SetLoadDependenceStatus(bool status);
  void LoadIndexHandler(host::Object* sender);
  host::Routine ReleaseStartUp();
  void ReloadShaders();
  void LoadFont(host::Object* sender);

  bool _loadFileIndexIsOver = false;
  bool _loadLuaIndexIsOver = false;
  bool _loadDependenceIndexIsOver = false;
  const std::string _shaderBundleName;
  std::string _shaderBundlePath;
  ZephonEngine::EngineEventHandler _loadFontFinishedHandler;
};
