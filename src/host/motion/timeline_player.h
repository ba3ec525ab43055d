#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/base/text.h"
#include "host/motion/stepped.h"
#include "host/motion/timeline.h"

namespace host {

/// What a player does at the end of its timeline: stop and rewind, pause there, or go round.
enum class TimelineEnd { Stop, Hold, Loop };

/// Directs one timeline, each frame after the animators. A playback lasts from `Play` until `Stop`, or until the
/// component stops running, and has behaviours and mixers of its own. Main thread only.
class TimelinePlayer final : public Stepped {
 public:
  static void Describe(Type<TimelinePlayer>& type);

  TimelinePlayer() : Stepped(FramePhase::Timelines) {}

  /// Goes on from the present time. It does nothing without a timeline, or while the component is not running.
  void Play();
  void Pause();
  /// Goes on with a playback that was paused.
  void Resume();
  /// Ends the playback and rewinds.
  void Stop();
  bool IsPlaying() const { return playing_; }

  double Duration() const { return timeline_ ? timeline_->Duration() : 0; }
  double CurrentTime() const { return time_; }
  /// It is clamped to the timeline. The next frame shows exactly that time.
  void SetCurrentTime(double seconds);

  void Bind(std::string track, SceneObject* object) { bindings_.insert_or_assign(std::move(track), object); }

 private:
  struct PlayingTrack {
    const TimelineTrack* track;
    std::unique_ptr<TrackMixer> mixer;
    std::vector<MixerInput> inputs;
  };
  /// Shared with whichever call is walking it, because a callback may end it.
  using Playback = std::vector<PlayingTrack>;

  void OnEnable() override;
  void OnDisable() override;
  void Step(float seconds) override;

  std::shared_ptr<Playback> Build() const;
  /// These two give false, and stop short, once a callback has given the player an order.
  bool PauseClipsLeft();
  bool Show();
  void Weigh(PlayingTrack& track) const;
  bool IsUnderway(const TimelineClip& clip) const { return playing_ && time_ >= clip.start && time_ < clip.End(); }
  SceneObject* BoundTo(const TimelineTrack& track) const;

  std::shared_ptr<Timeline> timeline_;
  TextMap<Ref<SceneObject>> bindings_;
  bool play_on_enable_ = true;
  TimelineEnd end_ = TimelineEnd::Stop;

  std::shared_ptr<Playback> playback_;
  double time_ = 0;
  bool playing_ = false;
  /// The time has been set and not yet shown.
  bool jumped_ = false;
  /// Counts the orders to play, pause, stop and jump.
  std::uint64_t orders_ = 0;
};

}  // namespace host
