/*
 * Binds authored names to the private fields of the step kinds, with one Describe for each kind.
 * The steps have getters but no setters, so these bindings are how authored values get in, and the
 * initialisers in the header give the values a new step starts with. Each string is a key of its
 * own: renaming the C++ member does not change it, so the two can drift apart unless they are
 * edited together.
 */
#include "cutscene/model/steps.h"

#include "host/base/type.h"

namespace Corvane::Cutscence::Steps {

void SwitchCamera::Describe(host::Type<SwitchCamera>& type) { type.Authored("_cameraId", &SwitchCamera::_cameraId); }

// The two ways to end the step are bound independently, so an asset may carry both a delay after
// and the wait for the clip's end. Nothing is rejected or reconciled here.
void ChangeActorAnimation::Describe(host::Type<ChangeActorAnimation>& type) {
  type.Authored("_actorId", &ChangeActorAnimation::_actorId);
  type.Authored("_animationId", &ChangeActorAnimation::_animationId);
  type.Authored("_crossFade", &ChangeActorAnimation::_crossFade);
  type.Authored("_delayBefore", &ChangeActorAnimation::_delayBefore);
  type.Authored("_delayAfter", &ChangeActorAnimation::_delayAfter);
  type.Authored("_waitEndAnimation", &ChangeActorAnimation::_waitEndAnimation);
}

void DisplayDialogue::Describe(host::Type<DisplayDialogue>& type) {
  type.Authored("_bubbles", &DisplayDialogue::_bubbles);
}

void ChangeObjectVisibility::Describe(host::Type<ChangeObjectVisibility>& type) {
  type.Authored("_objectId", &ChangeObjectVisibility::_objectId);
  type.Authored("_visibility", &ChangeObjectVisibility::_visibility);
}

void AnimateCamera::Describe(host::Type<AnimateCamera>& type) {
  type.Authored("_cameraId", &AnimateCamera::_cameraId);
  type.Authored("_trigger", &AnimateCamera::_trigger);
  type.Authored("_delay", &AnimateCamera::_delay);
  type.Authored("_waitEndAnimation", &AnimateCamera::_waitEndAnimation);
}

void WaitTime::Describe(host::Type<WaitTime>& type) { type.Authored("_delay", &WaitTime::_delay); }

void ChangeRotation::Describe(host::Type<ChangeRotation>& type) {
  type.Authored("_cutsceneObjectId", &ChangeRotation::_cutsceneObjectId);
  type.Authored("_rotation", &ChangeRotation::_rotation);
}

void Fade::Describe(host::Type<Fade>& type) {
  type.Authored("_cameraId", &Fade::_cameraId);
  type.Authored("_color", &Fade::_color);
  type.Authored("_delay", &Fade::_delay);
  type.Authored("_curve", &Fade::_curve);
  type.Authored("_fadeOut", &Fade::_fadeOut);
}

// The two fade flags are separate values and both start false, so the direction can be set on a
// step whose fade is off.
void DisplayBackground::Describe(host::Type<DisplayBackground>& type) {
  type.Authored("_backgroundId", &DisplayBackground::_backgroundId);
  type.Authored("_hidden", &DisplayBackground::_hidden);
  type.Authored("_fade", &DisplayBackground::_fade);
  type.Authored("_delay", &DisplayBackground::_delay);
  type.Authored("_curve", &DisplayBackground::_curve);
  type.Authored("_fadeOut", &DisplayBackground::_fadeOut);
}

void SendSoundEvent::Describe(host::Type<SendSoundEvent>& type) {
  type.Authored("_soundEvent", &SendSoundEvent::_soundEvent);
}

}  // namespace Corvane::Cutscence::Steps
