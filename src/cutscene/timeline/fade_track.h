#pragma once

#include "host/gui/image.h"
#include "host/motion/timeline.h"

// The track that fades a UI image by weighted clips. Main thread only.

struct FadeControlBehaviour final : host::ClipBehaviour {
  static void Describe(host::Type<FadeControlBehaviour>& type);

  /// How far the colour has cleared at that time of a clip, from 0 to 1.
  float ClearedAt(double time, double duration) const;

  host::Color color = host::kBlack;
  /// From the colour to the scene, or else from the scene to the colour.
  bool fadeIn = true;
  /// The seconds for which the full colour holds: before a fade in, after a fade out.
  float timeBeforeFade = 0.2f;
};

class FadeControlAsset final : public host::Asset {
 public:
  static void Describe(host::Type<FadeControlAsset>& type);

  /// Each playback gets a copy.
  const FadeControlBehaviour& Template() const { return m_Template; }

 private:
  FadeControlBehaviour m_Template;
};

/// Between the clips, and after the playback, the image has the colour that it had at first.
class FadeControlMixerBehaviour final : public host::TrackMixer {
  void OnFrame(double time, std::span<const host::MixerInput> inputs, host::SceneObject* bound) override;
  void OnDestroy() override;

  host::Color m_DefaultColor;
  host::Ref<host::Image> m_TrackBinding;
  bool m_FirstFrameHappened = false;
};

/// It is bound to an object with an image.
class FadeControlTrack final : public host::TimelineTrack {
 public:
  std::unique_ptr<host::TrackMixer> CreateMixer() const override;
  std::unique_ptr<host::ClipBehaviour> CreateBehaviour(const host::TimelineClip& clip) const override;

 private:
  bool Holds(const host::Asset* asset) const override { return dynamic_cast<const FadeControlAsset*>(asset); }
  bool Blends() const override { return true; }
};
