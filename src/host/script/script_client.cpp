#include "host/script/script_client.h"

#include "host/scene/stage.h"
#include "host/script/native_libraries.h"

namespace host {

void ScriptClient::StartScripts() {
  state_ = std::make_shared<ScriptState>(InitLoader());
  OpenLibs();
  Bind();
  LogExceptions([this] { LoadLuaFiles(); });
  scene_loaded_ = Stage::Current().SceneLoaded.Add(Guarded(this, [this](const SceneInfo& scene, LoadMode mode) {
    level_loaded_.CallLogged(scene.build_index, scene.path, mode);
  }));
}

void ScriptClient::OpenLibs() {
  state_->OpenLibrary("pb", luaopen_pb, true);
  state_->OpenLibrary("struct", luaopen_struct, true);
  state_->OpenLibrary("lpeg", luaopen_lpeg, true);
}

void ScriptClient::OpenLuaSocket() {
  state_->PreloadLibrary("socket.core", luaopen_socket_core);
  state_->PreloadLibrary("mime.core", luaopen_mime_core);
}

void ScriptClient::OnLoadFinished() {
  looper_ = Owner().AddComponent<ScriptLooper>();
  looper_->SetState(state_);
  StartMain();
}

void ScriptClient::StartMain() {
  state_->RunFile("Main.lua");
  level_loaded_ = state_->FindFunction("OnLevelWasLoaded");
  CallMain();
}

void ScriptClient::OnDestroy() {
  if (!state_) return;
  Stage::Current().SceneLoaded.Remove(scene_loaded_);
  CallScript("OnApplicationQuit");
  level_loaded_.Reset();
  if (looper_) looper_->Destroy();
  state_.reset();
}

}  // namespace host
