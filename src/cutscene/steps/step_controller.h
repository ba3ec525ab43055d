#pragma once

#include <functional>
#include <memory>

#include "cutscene/player/cutscene_player.h"

namespace Corvane::Cutscence::Controllers {

class IStepController {
 public:
  using FinishedCallback = std::function<void(bool success)>;

  virtual ~IStepController() = default;

  /// The step must outlive its processing, as those of the controller's scenario do.
  virtual void ProcessStep(const Steps::IStep& step) = 0;
  virtual void Update() = 0;
  virtual void OnStepFinished(FinishedCallback callback) = 0;
};

/// Runs the steps of one kind, one at a time. Its provider owns it. Finishing a step starts the next inside the same
/// call, and that one may come to this controller again. Main thread only.
class StepController : public IStepController {
 public:
  /// The player's scenario must be ready. The controller shares it from here on.
  void Init(CutscenePlayer& player);
  /// From now on it tells nobody anything, even when it is in the middle of a step.
  virtual void Close();

  virtual bool Handles(const Steps::IStep& step) const = 0;
  void Update() final;
  void OnStepFinished(FinishedCallback callback) final { mStepFinishedCallback = std::move(callback); }

 protected:
  virtual void AfterInit() {}
  virtual void BeforeUpdate() {}

  void FinishStep(bool success);
  /// Replaces any other countdown. Without a positive delay the action runs at once.
  void StartCountdown(float delay, std::function<void()> onCountdownFinished);
  void FinishAfter(float delay);

  /// The next step has already started when the warning is written.
  void FailThenWarn(std::string_view warning);
  void WarnThenFail(std::string_view warning);

  /// Null when the scene set has none of that name.
  host::Camera* FindCamera(std::string_view cameraId) const;

  host::Ref<CutscenePlayer> mCutscenePlayer;
  std::shared_ptr<Scenario> mScenario;

 private:
  FinishedCallback mStepFinishedCallback;
  float mDelay = 0;
  std::function<void()> mOnCountdownFinished;
};

/// How a controller fails a step that is not of its kind.
enum class WrongKind { Warn, Silent };

template <class Kind, WrongKind kWrongKind = WrongKind::Warn>
class ControllerOf : public StepController {
 public:
  bool Handles(const Steps::IStep& step) const final { return dynamic_cast<const Kind*>(&step) != nullptr; }

  void ProcessStep(const Steps::IStep& step) final {
    if (const auto* own = dynamic_cast<const Kind*>(&step)) return Process(*own);
    kWrongKind == WrongKind::Warn ? WarnThenFail("Invalid step") : FinishStep(false);
  }

 private:
  virtual void Process(const Kind& step) = 0;
};

}  // namespace Corvane::Cutscence::Controllers
