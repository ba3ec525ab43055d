/*
 * Drives one scenario from preparation to its last step. Init builds a Scenario and starts its
 * preparation; once that is ready, a StepControllerProvider is created and OnScenarioReady raised,
 * and the steps then wait for PlayCurrentScenario. From there StartStep, the controller's finish
 * callback and OnStepFinished move mCurrentStepIndex along until it passes the last step.
 * mStepControllerFactory doubles as the sign that playing is possible: Abandon empties it, and
 * code that has just called out tests it before going on.
 */
#include "cutscene/player/cutscene_player.h"

#include "cutscene/steps/step_controller_provider.h"
#include "host/base/type.h"
#include "presentation/sound/sound_manager.h"

namespace Corvane::Cutscence {
namespace {

/// The name of its class, without the namespaces.
std::string_view KindOf(const Steps::Step* step) {
  if (!step) return "null";
  const std::string_view name = step->GetType().name;
  // Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  // "A.B.Fade" gives "Fade".
  return name.substr(name.rfind('.') + 1);
}

}  // namespace

void CutscenePlayer::Describe(host::Type<CutscenePlayer>& type) {
  type.Authored("_fadeMaterial", &CutscenePlayer::_fadeMaterial);
}

void CutscenePlayer::Init(std::shared_ptr<ScenarioScript> scenarioScript) {
  if (mIsStopped) return ReportError("A stopped player cannot play again");
  if (!scenarioScript) return ReportError("There is no scenario to prepare");
  if (!mSceneLoader) {
    host::Log::Warning(
        "no scene loader available, please set a sceneLoader to load specific environment for the cutscene");
  }
  Abandon();
  if (mCurrentScenario) {
    host::Log::Error("A scenario is already loaded. Please stop current scenario before relaunch a new one");
  }
  mCurrentScenario = std::make_shared<Cutscence::Scenario>(std::move(scenarioScript), GetTransform(),
                                                           host::Guarded(this, &CutscenePlayer::ReportError));
  mCurrentCoroutine = StartRoutine(mCurrentScenario->Init(host::Guarded(this, &CutscenePlayer::OnScenarioReadyToPlay)));
}

void CutscenePlayer::PlayCurrentScenario() {
  if (!mStepControllerFactory) {
    host::Log::Warning("No scenario or not ready yet");
    return OnScenarioError.Raise("Scenario scripting error");
  }
  if (!mIsFinished) PlayCurrentStep();
}

void CutscenePlayer::PlayConfigSound() {
  host::Log::Info("[C] Player Config Sound");
  if (!mCurrentScenario) return;
  const CutsceneConfig& config = mCurrentScenario->Script().Config();
  for (int i = 0; i < config.SoundsCount(); ++i) {
    const CutsceneSound& sound = *config.GetSound(i);
    if (sound.EventName().empty() || !sound.SendAtStart()) continue;
    if (!host::SoundEngine::Current().IsInitialized() || SoundManager::Instance().IsCloseTheClickSound()) {
      return host::Log::Warning("The sound engine is not initialised");
    }
    mSoundIdList.push_back(SoundManager::Instance().PostEvent(sound.EventName(), Owner()));
  }
}

void CutscenePlayer::Stop() {
  mIsStopped = true;
  Abandon();
  // The member is emptied before Clear runs, so a nested or second Stop finds no scenario and does
  // nothing more.
  if (const auto scenario = std::move(mCurrentScenario)) scenario->Clear();
}

void CutscenePlayer::Update() {
  // The local copy keeps the provider alive when a step that ends during this update stops the
  // player.
  if (const auto provider = mStepControllerFactory) provider->UpdateControllers();
}

/// Cuts off the preparation and the steps, either of which may be the caller.
void CutscenePlayer::Abandon() {
  mCurrentCoroutine.Stop();
  if (const auto provider = std::move(mStepControllerFactory)) provider->Close();
}

void CutscenePlayer::ReportError(const std::string& message) {
  host::Log::Error("[CutscenePlayer] {}", message);
  OnScenarioError.Raise(message);
}

void CutscenePlayer::OnScenarioReadyToPlay() {
  if (!mCurrentScenario || !mCurrentScenario->IsReady()) return;
  mCurrentStepIndex = 0;
  mIsFinished = false;
  mStepControllerFactory = std::make_shared<StepControllerProvider>(*this);
  mStepControllerFactory->Init();
  OnScenarioReady.Raise();
}

void CutscenePlayer::PlayCurrentStep() {
  // With 256 calls already active, this one only leaves a mark and returns. The loop of the 256th
  // call then sees the mark and starts the next step itself, so the depth stays at 256 however
  // many instant steps follow.
  if (mNestedSteps == kMaxNestedSteps) {
    mNextStepWaits = true;
    return;
  }
  const struct Nesting {
    int& depth;
    ~Nesting() { --depth; }
  } nesting{++mNestedSteps};
  do StartStep();
  while (std::exchange(mNextStepWaits, false) && mStepControllerFactory);
}

void CutscenePlayer::StartStep() {
  const ScenarioScript::StepList& steps = mCurrentScenario->Script().Steps();
  if (mCurrentStepIndex >= steps.size()) {
    mIsFinished = true;
    return OnScenarioFinished.Raise();
  }
  // Both copies outlast the event below. A handler may stop the player or start another
  // preparation; the provider then no longer matches and the step is dropped.
  const auto provider = mStepControllerFactory;
  const auto step = steps[mCurrentStepIndex];
  host::Log::Info("[C] Play Current Step: {} - {}", mCurrentStepIndex, KindOf(step.get()));
  OnStepChanged.Raise(step.get());
  if (provider == mStepControllerFactory) {
    provider->ProcessStep(step.get(), host::Guarded(this, &CutscenePlayer::OnStepFinished));
  }
}

// The result is ignored, so a step that failed still leads on to the next one.
void CutscenePlayer::OnStepFinished(bool /*success*/) {
  ++mCurrentStepIndex;
  PlayCurrentStep();
}

}  // namespace Corvane::Cutscence
