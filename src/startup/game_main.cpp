/*
 * Ties the host's component callbacks to the start-up sequence, the engine root and the Lua state.
 * `Awake` makes the sequence, then the engine root if there is none, and only then starts the
 * sequence, which calls back through two closures to add the log hook and to start the scripts.
 * Focus, quit, gesture and exception events go on to the scripts by name. The log and low-memory
 * subscriptions made on the way are given back in `OnDestroy`.
 */
#include "startup/game_main.h"

#include "engine/config/engine_config.h"
#include "engine/config/lua_const.h"
#include "engine/root/engine_system.h"
#include "host/base/environment.h"
#include "host/base/type.h"
#include "host/device/screen.h"
#include "host/gui/event_system.h"
#include "host/gui/fingers.h"
#include "host/gui/input_field.h"
#include "host/io/preferences.h"
#include "host/scene/application.h"
#include "host/script/native_libraries.h"
#include "platform/crash/firebase_crash_manager.h"
#include "platform/social/social_manager.h"
#include "resources/facade/load_manager.h"
#include "resources/pools/module_asset_ref_manager.h"
#include "startup/lua_res_loader.h"
#include "startup/startup_sequence.h"

using ZephonEngine::EngineConfig;
using ZephonEngine::EngineSystem;

void GameMain::Describe(host::Type<GameMain>& type) {
  type.Authored("soundGo", &GameMain::soundGo);
  type.Authored("_bg", &GameMain::_bg);
  type.Authored("baseThreshold", &GameMain::baseThreshold);
  type.Authored("basePPI", &GameMain::basePPI);
  type.Message("ShowDebugPanel", &GameMain::ShowDebugPanel);
  type.Message("QuitGame", &GameMain::QuitGame);
  type.Message("GameUpdateInit", &GameMain::GameUpdateInit);
  // Each handler copies the `gesture` pointer, which stays valid after the loop because it points
  // at a string literal.
  for (const char* gesture : {"OnDrag", "OnPinch", "OnTap", "OnSwipe", "OnLongPress", "OnFingerUp"}) {
    type.Message(gesture, [gesture](GameMain& self, const host::Value& report) { self.CallScript(gesture, report); });
  }
}

// The constructor and destructor are defined here because `_startup` needs the complete
// `StartupSequence` to delete it, and the header only forward-declares that class.
GameMain::GameMain() = default;

GameMain::~GameMain() = default;

void GameMain::QuitGame() const { SocialManager::ExitGame(); }

void GameMain::GameUpdateInit() const {
  if (_startup) _startup->GameUpdateInit();
}

void GameMain::Awake() {
  if (EngineConfig::IsDistribution()) {
    host::SharedLog::SetEnabled(false);
    if (host::SceneObject* reporter = host::SceneObject::Find("Reporter")) reporter->Destroy();
  }
  // The closures hold a bare `this`, which works because this object owns the sequence that keeps
  // them.
  _startup = std::make_unique<StartupSequence>(StartupSequence::Setup{
      .bootImage = _bg,
      .soundGo = soundGo,
      .installLogHook = [this] { _logHook = host::Log::Written().Add(host::Guarded(this, &GameMain::OnLogLine)); },
      .startScripts = [this] { StartScripts(); },
  });
  // The engine root has to exist before `Start` runs, since the cache wipe and the index loads go
  // through `EngineSystem::Current()`.
  if (!EngineSystem::Instance()) InitZephonEngine();
  _startup->Start();
}

void GameMain::InitZephonEngine() {
  host::SharedLog::Info("[GameMain]Init zephon engine");
  ZephonEngine::ModuleAssetRefManager::Instance().OpenModule("init");

  const bool editor = host::Environment::Current().editor;
  const auto engine = std::make_shared<EngineSystem>();
  engine->Init(this, editor, nullptr);
  // `LuaResLoader` puts this folder before the names of the built-in script files.
  engine->SetRelativePath(editor ? "Corvane" : "Android");
  engine->SetRelativeAssetPath(EngineConfig::Assets_Prefix);
  engine->AddPersistObject(&Owner());
  engine->AddPersistObject(host::SceneObject::FindWithTag("UIRoot"));
  engine->AddPersistObject(host::SceneObject::Find("EventSystem"));
  ZephonEngine::LoadManager::Initialize();
}

void GameMain::Start() {
  // Scales the threshold to the screen: with the defaults, 420 dpi gives 6 * 420 / 210 = 12
  // pixels. Fractions are cut off, and a `basePPI` of 0 gives 0 instead of a division by zero.
  const double scaled = static_cast<double>(baseThreshold) * host::TruncateToInt(host::Screen::Dpi());
  host::EventSystem::SetDragThreshold(basePPI == 0 ? 0 : host::TruncateToInt(scaled / basePPI));
  host::Fingers::SetFilter([](int, host::Vector2 position) { return !host::EventSystem::IsOverUI(position); });
  if (FirebaseCrashManager* crashes = FirebaseCrashManager::Instance()) {
    crashes->isUploadLog = BuildSettings::Current().channel == BuildSettings::kOfficialChannel;
  }
  _lowMemory = host::Application::LowMemory().Add(OnLowMemory);
}

void GameMain::OnApplicationFocus(bool focus) {
  // A field that kept the selection would bring the keyboard back up by itself.
  const host::SceneObject* selected = host::EventSystem::Selected();
  if (focus && selected && selected->GetComponent<host::InputControl>()) host::EventSystem::SetSelected(nullptr);
  CallScript("OnApplicationFocus", focus);
}

void GameMain::OnApplicationQuit() {
  host::Preferences::SetString("test_login_status", "false");
  CallScript("OnApplicationQuit");
}

void GameMain::OnDestroy() {
  ScriptClient::OnDestroy();
  // `OnLowMemory` is static and was added without a guard, so left in place it would still run
  // after this object is gone, and once more for each restart.
  host::Application::LowMemory().Remove(_lowMemory);
  host::Log::Written().Remove(_logHook);
}

std::shared_ptr<host::ScriptLoader> GameMain::InitLoader() { return std::make_shared<LuaResLoader>(); }

void GameMain::OpenLibs() {
  ScriptClient::OpenLibs();
  if (LuaConst::openLuaSocket) OpenLuaSocket();
  // On bad input `cjson` raises a Lua error, while `cjson.safe` returns nil and a message.
  State()->OpenLibrary("cjson", luaopen_cjson, false);
  State()->OpenLibrary("cjson.safe", luaopen_cjson_safe, false);
}

// The scripts hear of an exception before the crash reporter is looked up, so they get it even
// where there is none. Errors and exceptions are both reported twice, once with the stack trace
// and once with the message alone.
void GameMain::OnLogLine(const host::LogEntry& line) const {
  if (line.type == host::LogType::Exception) CallScript("ExceptionTrackBack", line.message);
  const FirebaseCrashManager* crashes = FirebaseCrashManager::Instance();
  if (!crashes) return;
  switch (line.type) {
    case host::LogType::Error:
    case host::LogType::Exception:
      crashes->LogError(line.message + " stackTrace: " + line.stack_trace);
      return crashes->LogException(line.message);
    case host::LogType::Warning:
      return crashes->LogWarning(line.message);
    case host::LogType::Log:
    case host::LogType::Assert:
      return crashes->Log(line.message);
  }
}

void GameMain::OnLowMemory() {
  if (EngineConfig::Instance().Skip_Memory_Auto_Clean) return;
  // Being an error, this line also reaches the crash reporter through `OnLogLine` while the log
  // hook is in place.
  host::Log::Error("======== GameMain.OnLowMemory ========");
  ZephonEngine::LoadManager::Instance().ClearByMemoryWarning();
}
