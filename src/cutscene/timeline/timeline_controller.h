#pragma once

#include "host/motion/timeline_player.h"

namespace Corvane::Timeline {

/// The scripts' handle on the timeline player beside it. Without one it does nothing, and counts as finished. Main
/// thread only.
class TimelineController final : public host::Component {
 public:
  static void Describe(host::Type<TimelineController>& type);

  void Pause() const;
  void Resume() const;
  /// Plays on from there.
  void GoTo(double seconds) const;
  /// Pauses at the end.
  void SkipAll() const;

  double Time() const { return _timeline ? _timeline->CurrentTime() : 0; }
  /// True throughout the last second, and for a timeline that stands at its start.
  bool Finished() const;

 private:
  void Awake() override;
  void OnEnable() override;

  host::Ref<host::TimelinePlayer> _timeline;
};

}  // namespace Corvane::Timeline
