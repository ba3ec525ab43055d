/*
 * Gives a step to the first controller that handles its kind, and passes initialising, closing and
 * updating on to all ten in array order.
 */
#include "cutscene/steps/step_controller_provider.h"

namespace Corvane::Cutscence {

void StepControllerProvider::Init() {
  for (Controllers::StepController* controller : mControllers) controller->Init(*mPlayer);
}

void StepControllerProvider::Close() {
  for (Controllers::StepController* controller : mControllers) controller->Close();
}

void StepControllerProvider::ProcessStep(const Steps::IStep* step,
                                         Controllers::IStepController::FinishedCallback stepFinishedCallback) {
  for (Controllers::StepController* controller : mControllers) {
    if (!step || !controller->Handles(*step)) continue;
    // Set before the step is processed, since a step may finish inside ProcessStep and would then
    // report to the previous step's callback.
    controller->OnStepFinished(std::move(stepFinishedCallback));
    return controller->ProcessStep(*step);
  }
  if (stepFinishedCallback) stepFinishedCallback(false);
}

void StepControllerProvider::UpdateControllers() {
  for (Controllers::StepController* controller : mControllers) controller->Update();
}

}  // namespace Corvane::Cutscence
