/*
 * Runs a cutscene on behalf of scripts, joining a CutscenePlayer to its sound bank, the background
 * callbacks and the dialogue bubbles. Init loads the bank and starts the preparation;
 * OnScenarioReady then connects the new controllers and starts StartRendering, which plays the
 * steps, waits for a camera, calls onCutsceneReady and posts the starting sounds. SkipAll and
 * OnDestroy both go through Stop, which empties _cutscenePlayer. StartRendering tests that field
 * again after each call or wait that could have led there.
 */
#include "cutscene/script/cutscene_controller.h"

#include "cutscene/steps/step_controller_provider.h"
#include "host/audio/sound_engine.h"
#include "host/base/type.h"
#include "ui/cameras/camera_manager.h"

namespace Corvane::Cutscence {
namespace {

constexpr float kLoadingCoverSeconds = 4;

// Returns without waiting when there is a camera already; otherwise it looks again each frame,
// with no time limit.
host::Routine AwaitCamera(const char* logTag) {
  while (!host::Camera::Current()) {
    host::Log::Info("[{}] No Current Camera!!!!!!!!!!!! {}", logTag, host::Camera::All().size());
    co_yield host::NextFrame{};
  }
}

}  // namespace

void CutsceneController::Describe(host::Type<CutsceneController>& type) {
  using Self = CutsceneController;
  type.Authored("_scenarioScript", &Self::_scenarioScript);
  type.Authored("_cutscenePlayer", &Self::_cutscenePlayer);
  type.Authored("_needLoadingBarToCover", &Self::_needLoadingBarToCover);

  type.Field("onSetSprite", &Self::onSetSprite);
  type.Field("onClearSprite", &Self::onClearSprite);
  type.Field("onFadeBg", &Self::onFadeBg);
  type.Field("onCutsceneReady", &Self::onCutsceneReady);
  type.Property("Finished", &Self::Finished);
  type.Method("SetScenarioScript", &Self::SetScenarioScript);
  type.Method("Init", &Self::Init);
  type.Method("Continue", &Self::Continue);
  type.Method("SkipAll", &Self::SkipAll);
  type.Method("SetSprite", &Self::SetSprite);
  type.Method("ClearSprite", &Self::ClearSprite);
  type.Method("FadeBg", &Self::FadeBg);
}

void CutsceneController::Init() {
  if (!_scenarioScript || !_cutscenePlayer) return host::Log::Error("scenarioScript or cutscenePlayer is null");
  // Nothing would play, and a component that has never woken would not unload its bank.
  if (!Owner().ActiveInHierarchy()) return host::Log::Error("[CutsceneController] Init needs an active object");
  // The former bank goes first, while _bankName still holds its name. The name is kept apart from
  // the script because SetScenarioScript can be called between loading and unloading.
  UnloadBank();
  _bankName = _scenarioScript->Name();
  host::SoundEngine::Current().LoadBankAsync(*_bankName);
  InitPlayer();
}

void CutsceneController::Continue() {
  if (isFinished || !_cutscenePlayer) return;
  // A copy, so the provider survives if continuing the dialogue ends a step and that stops the
  // player.
  const auto provider = _cutscenePlayer->ControllerProvider();
  if (!provider) return;
  AnimatedDialogue::DialogueManager& dialogue = provider->DialogueController().DialogueManager();
  if (dialogue.IsWaitingPlayerInput()) dialogue.Continue();
}

void CutsceneController::SkipAll() {
  // The flag is set in the same expression that tests it, so a call that comes back in while Stop
  // is running returns at once. After a normal finish, skipping does nothing.
  if (isFinished || std::exchange(isSkipping, true)) return;
  CameraManager::Instance().ChangeUICameraRender(false);
  Stop();
  HideAllBubbles();
  isFinished = true;
}

void CutsceneController::FadeBg(float delay, const host::AnimationCurve& curve, bool fadeOut) const {
  onFadeBg.CallLogged(delay, curve, fadeOut);
}

host::Transform* CutsceneController::FindSpawningPoint(std::string_view spawningPointName) {
  // With no name, or one that matches no marker, the result is null and the player stays at the
  // default pose that InitPlayer gave it.
  if (spawningPointName.empty()) return nullptr;
  for (const auto* point : host::SceneObject::FindComponents<CutsceneSpawningPoint>()) {
    if (point->Name() == spawningPointName) return &point->GetTransform();
  }
  return nullptr;
}

void CutsceneController::Update() {
  // Applied every frame, so the player and what is spawned below it follow a marker that moves.
  if (mSpawningPoint && _cutscenePlayer) SetPlayerPosition(mSpawningPoint->Position(), mSpawningPoint->Rotation());
}

void CutsceneController::OnDestroy() {
  Stop();
  UnloadBank();
  BubbleRelay::OnDestroy();
  for (host::ScriptFunction* function : {&onSetSprite, &onClearSprite, &onFadeBg, &onCutsceneReady}) function->Reset();
  // Undoes the switch-off in SkipAll, and comes after the steps above so that the interface
  // returns once the cutscene has been stopped.
  CameraManager::Instance().ChangeUICameraRender(true);
}

void CutsceneController::InitPlayer() {
  // Drops the routines and subscriptions of an earlier Init, so a second one does not hear each
  // event twice.
  LeavePlayer();
  SetPlayerPosition({}, {});
  mSpawningPoint = FindSpawningPoint(_scenarioScript->Config().SpawningPoint());
  // Both subscriptions are made before the player's Init, and their handles are kept so that
  // LeavePlayer can remove exactly these.
  mReadySubscription = _cutscenePlayer->OnScenarioReady.Add(host::Guarded(this, &CutsceneController::OnScenarioReady));
  mFinishedSubscription =
      _cutscenePlayer->OnScenarioFinished.Add(host::Guarded(this, &CutsceneController::OnScenarioFinished));
  _cutscenePlayer->Init(_scenarioScript);
}

void CutsceneController::SetPlayerPosition(host::Vector3 position, host::Quaternion rotation) const {
  _cutscenePlayer->GetTransform().SetPosition(position);
  _cutscenePlayer->GetTransform().SetRotation(rotation);
}

void CutsceneController::OnScenarioReady() {
  host::Log::Info("[C] ________ready");
  // Stopping the player ends these subscriptions. An earlier handler of its event may already have done so.
  const auto provider = _cutscenePlayer->ControllerProvider();
  if (!provider) return;
  Relay(provider->DialogueController().DialogueManager());
  Controllers::BackgroundController& background = provider->BackgroundController();
  background.OnClearSprite.Add(host::Guarded(this, &CutsceneController::ClearSprite));
  background.OnSetSprite.Add(host::Guarded(this, &CutsceneController::SetSprite));
  background.OnFadeBg.Add(host::Guarded(this, &CutsceneController::FadeBg));
  StartRoutine(StartRendering());
}

void CutsceneController::OnScenarioFinished() {
  host::Log::Info("[C]________finished");
  isFinished = true;
}

host::Routine CutsceneController::StartRendering() {
  // A routine that has been stopped still runs on to its next wait, and each call below may reach a script that skips.
  if (_needLoadingBarToCover) co_yield host::Seconds{kLoadingCoverSeconds};
  // The steps start before the wait for a camera because the scene set's cameras are all disabled
  // when it is spawned, and a step may be what turns one on.
  if (_cutscenePlayer) _cutscenePlayer->PlayCurrentScenario();
  if (!_cutscenePlayer) co_return;
  co_yield AwaitCamera("C1");
  // One more frame passes after a camera is found before the cover is taken away.
  co_yield host::NextFrame{};
  HideLoadingPanel();
  if (!_cutscenePlayer) co_return;
  co_yield AwaitCamera("C2");
  if (_cutscenePlayer) _cutscenePlayer->PlayConfigSound();
}

void CutsceneController::HideLoadingPanel() const {
  if (!onCutsceneReady) return;
  host::Log::Info("[C] Hide Loading Panel!!!!!!!!!!!!");
  onCutsceneReady.CallLogged();
}

void CutsceneController::Stop() {
  // Must come first: the subscriptions are removed through _cutscenePlayer, which the next line
  // empties. It is emptied before the player's own Stop, so code reached from there finds no
  // player to stop again.
  LeavePlayer();
  if (const auto player = std::exchange(_cutscenePlayer, nullptr)) player->Stop();
}

/// Undoes what an `Init` set going on this side.
void CutsceneController::LeavePlayer() {
  StopAllRoutines();
  mSpawningPoint = nullptr;
  if (!_cutscenePlayer) return;
  _cutscenePlayer->OnScenarioReady.Remove(mReadySubscription);
  _cutscenePlayer->OnScenarioFinished.Remove(mFinishedSubscription);
}

void CutsceneController::UnloadBank() {
  // Taking the name out makes a repeated call do nothing, so each loaded bank is unloaded once.
  if (const auto name = std::exchange(_bankName, std::nullopt)) host::SoundEngine::Current().UnloadBank(*name);
}

}  // namespace Corvane::Cutscence
