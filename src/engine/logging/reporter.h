#pragma once

#include <memory>

#include "engine/logging/reporter_util.h"
#include "host/scene/component.h"

/// Sits on the boot scene's object "Reporter" and, in a development build, hands every line of the engine log to a log
/// file writer of its own. In a release build it does nothing. Main thread only.
class Reporter final : public host::Component {
 private:
  void Awake() override;
  void OnDestroy() override;

  std::unique_ptr<ReporterUtil> writer;
  host::Subscription subscription = host::Subscription::None;
};
