#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "cutscene/player/scenario.h"
#include "host/base/event.h"
#include "host/graphics/material.h"

namespace Corvane::Cutscence {

class StepControllerProvider;

/// Opens and closes the scene in which a cutscene plays. The player only keeps one for others to use.
class ISceneLoader {
 public:
  virtual ~ISceneLoader() = default;
  virtual void LoadScene(const std::string& sceneName, std::function<void()> onLoaded) = 0;
  virtual void UnloadScene(const std::string& sceneName) = 0;
};

/// Prepares one scenario below its own object, and then plays the steps one after another. A handler of any of its
/// events may stop or destroy it. Main thread only.
class CutscenePlayer final : public host::Component {
 public:
  static void Describe(host::Type<CutscenePlayer>& type);

  /// Starts the preparation, which ends in `OnScenarioReady` six frames later.
  void Init(std::shared_ptr<ScenarioScript> scenarioScript);
  /// Steps that take no time all run inside this call.
  void PlayCurrentScenario();
  /// Posts the sounds that are marked for the start. Nothing here ever stops them.
  void PlayConfigSound();
  /// Destroys what was spawned. It is final: playing again takes a new player.
  void Stop();

  /// Null before `Init` and after `Stop`.
  Cutscence::Scenario* Scenario() const { return mCurrentScenario.get(); }
  /// Null unless a scenario is ready. Hold a copy while calling into it.
  const std::shared_ptr<StepControllerProvider>& ControllerProvider() const { return mStepControllerFactory; }
  const std::shared_ptr<host::Material>& FadeMaterial() const { return _fadeMaterial; }
  const std::shared_ptr<ISceneLoader>& SceneLoader() const { return mSceneLoader; }
  void SetSceneLoader(std::shared_ptr<ISceneLoader> sceneLoader) { mSceneLoader = std::move(sceneLoader); }
  const std::vector<std::uint32_t>& SoundIds() const { return mSoundIdList; }

  host::Event<> OnScenarioReady;
  /// Before each step, which may be null.
  host::Event<const Steps::Step*> OnStepChanged;
  host::Event<> OnScenarioFinished;
  host::Event<const std::string&> OnScenarioError;

 private:
  void Update() override;
  void OnDestroy() override { Stop(); }

  void Abandon();
  void ReportError(const std::string& message);
  void OnScenarioReadyToPlay();
  void PlayCurrentStep();
  void StartStep();
  void OnStepFinished(bool success);

  /// Steps that take no time start inside the finish of the one before, so a long run of them would exhaust the stack.
  /// Beyond this depth the next step waits until the call that is that deep returns, and then starts from there.
  static constexpr int kMaxNestedSteps = 256;

  std::shared_ptr<host::Material> _fadeMaterial;
  std::vector<std::uint32_t> mSoundIdList;
  host::RoutineHandle mCurrentCoroutine;
  std::shared_ptr<Cutscence::Scenario> mCurrentScenario;
  std::size_t mCurrentStepIndex = 0;
  bool mIsFinished = false;
  bool mIsStopped = false;
  int mNestedSteps = 0;
  bool mNextStepWaits = false;
  std::shared_ptr<StepControllerProvider> mStepControllerFactory;
  std::shared_ptr<ISceneLoader> mSceneLoader;
};

}  // namespace Corvane::Cutscence
