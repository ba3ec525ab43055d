/*
 * Advances the time of a timeline and calls its behaviours and mixers to match. Each Step moves
 * the time, pauses the clips it has left, then lets Show enter and update the current ones. A
 * callback may play, pause, stop or jump; such an order raises orders_, by which a walk notices
 * and breaks off. A walk also holds the playback itself, so that Stop in a callback does not
 * destroy what is being walked.
 */
#include "host/motion/timeline_player.h"

#include <algorithm>
#include <cmath>

#include "host/base/log.h"
#include "host/base/type.h"

namespace host {

void TimelinePlayer::Describe(Type<TimelinePlayer>& type) {
  type.Authored("timeline", &TimelinePlayer::timeline_);
  type.Authored("bindings", &TimelinePlayer::bindings_);
  type.Authored("playOnEnable", &TimelinePlayer::play_on_enable_);
  type.Authored("end", &TimelinePlayer::end_);

  type.Property("IsPlaying", &TimelinePlayer::IsPlaying);
  type.Property("Duration", &TimelinePlayer::Duration);
  type.Property("CurrentTime", &TimelinePlayer::CurrentTime, &TimelinePlayer::SetCurrentTime);
  type.Method("Play", &TimelinePlayer::Play);
  type.Method("Pause", &TimelinePlayer::Pause);
  type.Method("Resume", &TimelinePlayer::Resume);
  type.Method("Stop", &TimelinePlayer::Stop);
  type.Method("Bind", &TimelinePlayer::Bind);
}

void TimelinePlayer::Play() {
  if (playing_ || !timeline_ || !IsActiveAndEnabled()) return;
  if (!playback_) {
    playback_ = Build();
    // The first frame then shows the present time itself, not the time one frame later.
    jumped_ = true;
  }
  playing_ = true;
  ++orders_;
}

void TimelinePlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  ++orders_;
  // With playing_ off no clip is underway, so this pauses every clip that was playing.
  PauseClipsLeft();
}

void TimelinePlayer::Resume() {
  if (playback_) Play();
}

void TimelinePlayer::Stop() {
  playing_ = false;
  time_ = 0;
  ++orders_;
  // Taken away before the callbacks run, so one that calls Stop finds nothing left to end, and one
  // that calls Play may start a new playback.
  const std::shared_ptr<Playback> playback = std::move(playback_);
  if (!playback) return;
  for (const PlayingTrack& track : *playback) {
    for (const MixerInput& input : track.inputs) {
      if (input.playing) LogExceptions([&] { input.behaviour->OnStop(); });
    }
    if (track.mixer) LogExceptions([&] { track.mixer->OnDestroy(); });
  }
}

void TimelinePlayer::SetCurrentTime(double seconds) {
  // NaN fails the comparison and becomes 0.
  time_ = seconds > 0 ? std::min(seconds, Duration()) : 0;
  jumped_ = true;
  ++orders_;
}

void TimelinePlayer::OnEnable() {
  Stepped::OnEnable();
  if (play_on_enable_) Play();
}

void TimelinePlayer::OnDisable() {
  Stepped::OnDisable();
  Stop();
}

void TimelinePlayer::Step(float seconds) {
  if (!playback_ || !(playing_ || jumped_)) return;
  if (!jumped_) time_ += seconds;
  const double overshoot = time_ - Duration();
  time_ = std::min(time_, Duration());

  // Clips are left before any is entered: one that sends the time back keeps those after it from starting.
  const bool undisturbed = PauseClipsLeft();
  if (!playback_) return;
  const bool at_end = playing_ && time_ >= Duration();
  // On a timeline of 10 seconds, a frame that reaches 10.2 goes round to 0.2; the remainder also
  // copes with a frame longer than the timeline.
  if (at_end && undisturbed && end_ == TimelineEnd::Loop && Duration() > 0) time_ = std::fmod(overshoot, Duration());
  // Cleared before Show, so that a jump made in a callback is still pending for the next frame.
  jumped_ = false;
  if (!Show() || !at_end) return;

  if (end_ == TimelineEnd::Stop) Stop();
  if (end_ == TimelineEnd::Hold) Pause();
}

std::shared_ptr<TimelinePlayer::Playback> TimelinePlayer::Build() const {
  auto playback = std::make_shared<Playback>();
  for (const auto& track : timeline_->Tracks()) {
    PlayingTrack& playing = playback->emplace_back(track.get(), track->CreateMixer());
    for (const TimelineClip& clip : track->Clips()) playing.inputs.push_back({&clip, track->CreateBehaviour(clip)});
  }
  return playback;
}

bool TimelinePlayer::PauseClipsLeft() {
  const std::shared_ptr<Playback> playback = playback_;
  const std::uint64_t orders = orders_;
  for (PlayingTrack& track : *playback) {
    for (MixerInput& input : track.inputs) {
      if (!input.playing || IsUnderway(*input.clip)) continue;
      // Cleared before the call, so a callback that pauses or stops the player does not have this
      // clip told twice.
      input.playing = false;
      input.behaviour->OnPause();
      if (orders != orders_) return false;
    }
  }
  return true;
}

bool TimelinePlayer::Show() {
  const std::shared_ptr<Playback> playback = playback_;
  const std::uint64_t orders = orders_;
  for (PlayingTrack& track : *playback) {
    Weigh(track);
    for (MixerInput& input : track.inputs) {
      // Since only inputs with a behaviour get marked as playing, the other walks call it without
      // a check.
      if (!input.behaviour || !IsUnderway(*input.clip)) continue;
      if (!std::exchange(input.playing, true)) input.behaviour->OnPlay();
      if (orders == orders_) input.behaviour->OnFrame(BoundTo(*track.track));
      if (orders != orders_) return false;
    }
    if (track.mixer) track.mixer->OnFrame(time_, track.inputs, BoundTo(*track.track));
    if (orders != orders_) return false;
  }
  return true;
}

void TimelinePlayer::Weigh(PlayingTrack& track) const {
  for (MixerInput& input : track.inputs) {
    const TimelineClip& clip = *input.clip;
    // The timeline's last moment still belongs to the clips that end with it.
    const bool inside = time_ >= clip.start && (time_ < clip.End() || clip.End() >= Duration());
    input.weight = inside ? clip.WeightAt(time_) : 0;
    // After the clip the time stays at its duration, from which AnimationMixer holds the last
    // pose.
    input.local_time = std::clamp(time_ - clip.start, 0.0, clip.duration);
  }
}

SceneObject* TimelinePlayer::BoundTo(const TimelineTrack& track) const {
  const auto found = bindings_.find(track.Name());
  return found == bindings_.end() ? nullptr : found->second.Get();
}

}  // namespace host
