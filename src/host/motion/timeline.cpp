/*
 * Checks and tidies timeline data as it is loaded, and works out how strongly a clip counts at a
 * given time. A track sorts its clips and turns overlaps into eases, on which EntryAt and WeightAt
 * then rest; the timeline stretches its duration to cover the last clip's end.
 */
#include "host/motion/timeline.h"

#include <algorithm>

#include "host/base/type.h"

namespace host {
namespace {

// No length means fully eased at once, and spares a division by zero.
float Ramp(double seconds, double length) { return length > 0 ? Clamp01(static_cast<float>(seconds / length)) : 1; }

}  // namespace

void TimelineClip::Describe(Type<TimelineClip>& type) {
  type.Authored("start", &TimelineClip::start);
  type.Authored("duration", &TimelineClip::duration);
  type.Authored("easeIn", &TimelineClip::ease_in);
  type.Authored("easeOut", &TimelineClip::ease_out);
  type.Authored("asset", &TimelineClip::asset);
}

float TimelineClip::EntryAt(double time) const { return time < start ? 0 : Ramp(time - start, ease_in); }

// For a clip from 2 to 6 that eases in over 1 and out over 2, the weight is 0.5 both at 2.5 and at
// 5.
float TimelineClip::WeightAt(double time) const { return EntryAt(time) * Ramp(End() - time, ease_out); }

void TimelineTrack::Describe(Type<TimelineTrack>& type) { type.Authored("clips", &TimelineTrack::clips_); }

void TimelineTrack::OnLoaded() {
  std::ranges::stable_sort(clips_, {}, &TimelineClip::start);
  TimelineClip* previous = nullptr;
  for (TimelineClip& clip : clips_) {
    if (clip.start < 0 || clip.duration <= 0) throw ValueError("a clip needs a duration, and cannot start before 0");
    if (!Holds(clip.asset.get())) throw ValueError("a clip's asset is not of the kind that its track plays");
    if (!Blends()) {
      clip.ease_in = clip.ease_out = 0;
    } else if (previous && previous->End() > clip.start && previous->End() <= clip.End()) {
      // Clips from 0 to 3 and from 2 to 5 cross-fade over 1 second. A clip that ends before the
      // previous one does is not cross-faded with it.
      clip.ease_in = previous->ease_out = previous->End() - clip.start;
    }
    previous = &clip;
  }
}

void Timeline::Describe(Type<Timeline>& type) {
  type.Authored("duration", &Timeline::duration_);
  type.Authored("tracks", &Timeline::tracks_);
  type.Property("Duration", &Timeline::Duration);
}

void Timeline::OnLoaded() {
  if (duration_ < 0) throw ValueError("duration: it cannot be negative");
  for (const auto& track : tracks_) {
    if (!track) throw ValueError("tracks: one is missing");
    for (const TimelineClip& clip : track->Clips()) duration_ = std::max(duration_, clip.End());
  }
}

}  // namespace host
