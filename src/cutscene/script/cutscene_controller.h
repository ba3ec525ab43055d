#pragma once

#include <optional>
#include <string>

#include "cutscene/dialogue/bubble_relay.h"
#include "cutscene/player/cutscene_player.h"

namespace Corvane::Cutscence {

/// What the scripts run a cutscene through: they set the scenario and the six functions, call `Init`, pass on the
/// taps, and watch `Finished`. Any of the functions may skip the cutscene or destroy it. Main thread only.
class CutsceneController final : public AnimatedDialogue::BubbleRelay {
 public:
  static void Describe(host::Type<CutsceneController>& type);

  void SetScenarioScript(std::shared_ptr<ScenarioScript> cutScene) { _scenarioScript = std::move(cutScene); }
  void Init();
  /// The player has tapped.
  void Continue();
  /// Ends it now, and leaves the UI standing on black until this component is destroyed.
  void SkipAll();
  bool Finished() const { return isFinished; }

  void SetSprite(const std::shared_ptr<host::Sprite>& sprite, bool fade) const { onSetSprite.CallLogged(sprite, fade); }
  void ClearSprite() const { onClearSprite.CallLogged(); }
  void FadeBg(float delay, const host::AnimationCurve& curve, bool fadeOut) const;

  host::ScriptFunction onSetSprite;
  host::ScriptFunction onClearSprite;
  host::ScriptFunction onFadeBg;
  /// The cutscene is on the screen: the loading cover can go.
  host::ScriptFunction onCutsceneReady;

 private:
  static host::Transform* FindSpawningPoint(std::string_view spawningPointName);

  void Update() override;
  void OnDestroy() override;

  void InitPlayer();
  void SetPlayerPosition(host::Vector3 position, host::Quaternion rotation) const;
  void OnScenarioReady();
  void OnScenarioFinished();
  host::Routine StartRendering();
  void HideLoadingPanel() const;
  void Stop();
  void LeavePlayer();
  void UnloadBank();

  std::shared_ptr<ScenarioScript> _scenarioScript;
  host::Ref<CutscenePlayer> _cutscenePlayer;
  bool _needLoadingBarToCover = false;

  host::Ref<host::Transform> mSpawningPoint;
  host::Subscription mReadySubscription = host::Subscription::None;
  host::Subscription mFinishedSubscription = host::Subscription::None;
  std::optional<std::string> _bankName;
  bool isSkipping = false;
  bool isFinished = false;
};

}  // namespace Corvane::Cutscence
