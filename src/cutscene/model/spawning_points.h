#pragma once

#include "host/graphics/gizmos.h"
#include "host/scene/component.h"

// Markers that are known by the names of their objects. Main thread only.
namespace Corvane::Cutscence {

/// Where in a scene set an actor or a prop appears.
class SpawningPoint final : public host::Component, public host::GizmoSource {
  void OnDrawGizmos(host::Gizmos& gizmos) override;
};

/// Where in the open scene a whole cutscene plays.
class CutsceneSpawningPoint final : public host::Component, public host::GizmoSource {
  void OnDrawGizmos(host::Gizmos& gizmos) override;
};

}  // namespace Corvane::Cutscence
