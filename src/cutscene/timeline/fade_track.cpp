/*
 * Blends the clips of a fade track into one colour per frame and writes it to the bound image. The
 * track makes the mixer and a copy of each clip's template; on a frame the mixer asks those copies
 * how far their colour has cleared and weighs the answers. The image's own colour, kept from the
 * first frame that finds an image, fills what weight the clips leave and is put back at the end.
 */
#include "cutscene/timeline/fade_track.h"

#include "host/base/type.h"

namespace {

host::Vector4 Channels(host::Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

void FadeControlBehaviour::Describe(host::Type<FadeControlBehaviour>& type) {
  type.Authored("color", &FadeControlBehaviour::color);
  type.Authored("fadeIn", &FadeControlBehaviour::fadeIn);
  type.Authored("timeBeforeFade", &FadeControlBehaviour::timeBeforeFade);
}

float FadeControlBehaviour::ClearedAt(double time, double duration) const {
  const double shifted = fadeIn ? time - timeBeforeFade : time + timeBeforeFade;
  // In a 2-second fade out with 0.2 before it, progress reaches 1 at 1.8 seconds, and the clamp
  // holds it there.
  const float progress = host::Clamp01(static_cast<float>(shifted / duration));
  return fadeIn ? progress : 1 - progress;
}

void FadeControlAsset::Describe(host::Type<FadeControlAsset>& type) {
  type.Authored("template", &FadeControlAsset::m_Template);
}

void FadeControlMixerBehaviour::OnFrame(double, std::span<const host::MixerInput> inputs, host::SceneObject* bound) {
  m_TrackBinding = bound ? bound->GetComponent<host::Image>() : nullptr;
  if (!m_TrackBinding) return;
  // Taken once, since later frames would read back the mixer's own output.
  if (!std::exchange(m_FirstFrameHappened, true)) m_DefaultColor = m_TrackBinding->GetColor();

  host::Vector4 mix(0);
  float amount = 0;
  float total = 0;
  for (const host::MixerInput& input : inputs) {
    const auto& fade = static_cast<const FadeControlBehaviour&>(*input.behaviour);
    mix += Channels(fade.color) * input.weight;
    amount += fade.ClearedAt(input.local_time, input.clip->duration) * input.weight;
    total += input.weight;
  }
  // With no clip active the total is 0, so this gives the original colour unchanged.
  mix += Channels(m_DefaultColor) * (1 - total);
  m_TrackBinding->SetColor({mix.x, mix.y, mix.z, mix.w * (1 - host::Clamp01(amount))});
}

void FadeControlMixerBehaviour::OnDestroy() {
  m_FirstFrameHappened = false;
  // A binding that is set implies a stored colour, as OnFrame sets both together.
  if (m_TrackBinding) m_TrackBinding->SetColor(m_DefaultColor);
}

std::unique_ptr<host::TrackMixer> FadeControlTrack::CreateMixer() const {
  return std::make_unique<FadeControlMixerBehaviour>();
}

std::unique_ptr<host::ClipBehaviour> FadeControlTrack::CreateBehaviour(const host::TimelineClip& clip) const {
  return std::make_unique<FadeControlBehaviour>(static_cast<const FadeControlAsset&>(*clip.asset).Template());
}
