/*
 * Describes a scenario's configuration and steps to the host and sees to it that a configuration
 * is there after loading.
 */
#include "cutscene/model/scenario_script.h"

#include "host/base/type.h"

namespace Corvane::Cutscence {

void ScenarioScript::Describe(host::Type<ScenarioScript>& type) {
  type.Authored("_config", &ScenarioScript::_config);
  type.Authored("_steps", &ScenarioScript::_steps);

  type.Property("Config", &ScenarioScript::_config);
  type.Property("Steps", &ScenarioScript::_steps);
}

void ScenarioScript::OnLoaded() {
  // `Config()` dereferences the pointer without a test, so a null left by loading must be replaced
  // here.
  if (!_config) _config = std::make_shared<CutsceneConfig>();
}

}  // namespace Corvane::Cutscence
