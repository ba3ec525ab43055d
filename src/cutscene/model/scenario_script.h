#pragma once

#include "cutscene/model/cutscene_config.h"
#include "cutscene/model/steps.h"

namespace Corvane::Cutscence {

/// One authored cutscene. Its name is also that of its sound bank. A shared asset that never changes once loaded.
/// Main thread only.
class ScenarioScript final : public host::DataAsset {
 public:
  using StepList = std::vector<std::shared_ptr<Cutscence::Steps::Step>>;

  static void Describe(host::Type<ScenarioScript>& type);

  /// An empty one when the content gives none.
  const CutsceneConfig& Config() const { return *_config; }
  /// An entry may be null.
  const StepList& Steps() const { return _steps; }

  void OnLoaded() override;

 private:
  std::shared_ptr<CutsceneConfig> _config = std::make_shared<CutsceneConfig>();
  StepList _steps;
};

}  // namespace Corvane::Cutscence
