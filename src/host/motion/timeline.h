#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/base/asset.h"
#include "host/scene/scene_object.h"

// A timeline and the parts from which kinds of track are made. The assets are shared and never change once loaded;
// whatever belongs to one playback lives in the behaviours and mixers, which the player owns. Main thread only.
namespace host {

/// A stretch of one track. Times are seconds.
struct TimelineClip {
  static void Describe(Type<TimelineClip>& type);

  double End() const { return start + duration; }
  /// How far it has eased in at that time of the timeline, from 0 to 1.
  float EntryAt(double time) const;
  /// The same with its easing out, for a time inside it.
  float WeightAt(double time) const;

  double start = 0;
  double duration = 0;
  /// Where two clips of a blending track overlap, the overlap takes the place of these.
  double ease_in = 0;
  double ease_out = 0;
  /// What it plays; the track says of which class.
  std::shared_ptr<Asset> asset;
};

/// What one clip does during one playback. Each callback may do anything to the player.
class ClipBehaviour {
 public:
  virtual ~ClipBehaviour() = default;

  virtual void OnPlay() {}
  /// Each frame while the clip plays. `bound` is the track's object, or null.
  virtual void OnFrame(SceneObject* /*bound*/) {}
  /// The time has left the clip, or the player has paused.
  virtual void OnPause() {}
  /// In place of `OnPause`, when the playback ends in the middle of the clip.
  virtual void OnStop() {}
};

/// One clip as its track's mixer sees it.
struct MixerInput {
  const TimelineClip* clip = nullptr;
  /// Null on a track whose clips have none.
  std::unique_ptr<ClipBehaviour> behaviour;
  /// 0 outside the clip.
  float weight = 0;
  /// From 0 to the clip's duration.
  double local_time = 0;
  bool playing = false;
};

/// Combines the clips of one track during one playback.
class TrackMixer {
 public:
  virtual ~TrackMixer() = default;

  /// Each frame of the playback, and once after the time of a paused player has been set.
  virtual void OnFrame(double time, std::span<const MixerInput> inputs, SceneObject* bound) = 0;
  /// The playback is over.
  virtual void OnDestroy() {}
};

/// A row of clips that act on one object. A player binds it by its name.
class TimelineTrack : public Asset {
 public:
  static void Describe(Type<TimelineTrack>& type);

  /// In the order of their starts.
  const std::vector<TimelineClip>& Clips() const { return clips_; }

  // Each may give null.
  virtual std::unique_ptr<TrackMixer> CreateMixer() const { return nullptr; }
  virtual std::unique_ptr<ClipBehaviour> CreateBehaviour(const TimelineClip& /*clip*/) const { return nullptr; }

  void OnLoaded() override;

 private:
  /// Whether a clip of this track may have that asset, which may be null.
  virtual bool Holds(const Asset* asset) const = 0;
  /// Without blending a clip's weight is 1 throughout.
  virtual bool Blends() const { return false; }

  std::vector<TimelineClip> clips_;
};

class Timeline final : public Asset {
 public:
  static void Describe(Type<Timeline>& type);

  /// The authored duration, or the end of the last clip when that is later.
  double Duration() const { return duration_; }
  const std::vector<std::shared_ptr<TimelineTrack>>& Tracks() const { return tracks_; }

  void OnLoaded() override;

 private:
  double duration_ = 0;
  std::vector<std::shared_ptr<TimelineTrack>> tracks_;
};

}  // namespace host
