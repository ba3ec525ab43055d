#pragma once

#include <memory>

#include "host/base/log.h"
#include "host/gui/image.h"
#include "host/script/script_client.h"

class StartupSequence;

/// The entry component, on the boot scene's object "GameMain". It builds the engine root, runs the start-up, owns the
/// scripts and passes the app's events on to them. Every task routine runs on it. Only a restart and the app's end
/// destroy it. Main thread only.
class GameMain final : public host::ScriptClient {
 public:
  static void Describe(host::Type<GameMain>& type);

  GameMain();
  ~GameMain() override;

  // For a scene or template to bind to its controls.
  void ShowDebugPanel() const { CallScript("ShowDebugPanel"); }
  void QuitGame() const;

  /// The network window's way to start the package updater again.
  void GameUpdateInit() const;

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool pause) override { CallScript("OnApplicationPause", pause); }
  void OnApplicationQuit() override;
  void OnDestroy() override;

  std::shared_ptr<host::ScriptLoader> InitLoader() override;
  void OpenLibs() override;

  void InitZephonEngine();
  void OnLogLine(const host::LogEntry& line) const;
  static void OnLowMemory();

  /// The sound engine's object.
  host::Ref<host::SceneObject> soundGo;
  /// What shows until the backdrop has loaded.
  host::Ref<host::Image> _bg;
  /// The UI's drag threshold, in pixels at `basePPI`.
  int baseThreshold = 6;
  int basePPI = 210;

  std::unique_ptr<StartupSequence> _startup;
  host::Subscription _logHook{};
  host::Subscription _lowMemory{};
};
