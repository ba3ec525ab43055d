#pragma once

#include <cstddef>

#include "host/scene/component.h"
#include "host/scene/frame_loop.h"

namespace host {

/// A component that is stepped in one of the host's frame phases for as long as it is running. A subclass that
/// overrides `OnEnable` or `OnDisable` calls this one's. Main thread only.
class Stepped : public Component {
 protected:
  explicit Stepped(FramePhase phase) : phase_(phase) {}

  void OnEnable() override;
  void OnDisable() override;

  /// `seconds` is the frame's game time. What it throws is logged.
  virtual void Step(float seconds) = 0;

 private:
  class Lists;

  FramePhase phase_;
  std::size_t slot_ = 0;
};

}  // namespace host
