#pragma once

#include <string>
#include <string_view>

#include "cutscene/dialogue/bubble_data.h"
#include "host/base/asset.h"
#include "host/motion/animation_curve.h"

// The kinds of step that a scenario is made of: shared assets that never change once loaded. Delays are seconds of
// game time. Main thread only.
namespace Corvane::Cutscence::Steps {

class IStep {
 public:
  virtual ~IStep() = default;
};

/// What an authoring tool calls a kind of step.
struct StepInfoAttribute {
  std::string_view Description;
};

class Step : public host::DataAsset, public IStep {
 public:
  virtual StepInfoAttribute Info() const { return {}; }
};

class SwitchCamera : public Step {
 public:
  static void Describe(host::Type<SwitchCamera>& type);

  StepInfoAttribute Info() const override { return {"Switch camera"}; }
  const std::string& CameraId() const { return _cameraId; }

 private:
  std::string _cameraId = "Camera1";
};

/// Waiting for the clip's end takes the place of the delay after.
class ChangeActorAnimation : public Step {
 public:
  static void Describe(host::Type<ChangeActorAnimation>& type);

  StepInfoAttribute Info() const override { return {"Change actor animation"}; }
  const std::string& ActorId() const { return _actorId; }
  const std::string& AnimationId() const { return _animationId; }
  float CrossFade() const { return _crossFade; }
  float DelayBefore() const { return _delayBefore; }
  float DelayAfter() const { return _delayAfter; }
  bool WaitEndAnimation() const { return _waitEndAnimation; }

 private:
  std::string _actorId;
  std::string _animationId;
  float _crossFade = 0.1f;
  float _delayBefore = 0;
  float _delayAfter = 0;
  bool _waitEndAnimation = false;
};

class DisplayDialogue : public Step {
 public:
  static void Describe(host::Type<DisplayDialogue>& type);

  StepInfoAttribute Info() const override { return {"Display dialogue"}; }
  const AnimatedDialogue::BubbleList& Bubbles() const { return _bubbles; }

 private:
  AnimatedDialogue::BubbleList _bubbles;
};

class ChangeObjectVisibility : public Step {
 public:
  static void Describe(host::Type<ChangeObjectVisibility>& type);

  StepInfoAttribute Info() const override { return {"Change object visibility"}; }
  const std::string& ObjectId() const { return _objectId; }
  bool Visibility() const { return _visibility; }

 private:
  std::string _objectId;
  bool _visibility = false;
};

/// Sets a trigger of the camera's animator. Waiting for the clip's end takes the place of the delay.
class AnimateCamera : public Step {
 public:
  static void Describe(host::Type<AnimateCamera>& type);

  StepInfoAttribute Info() const override { return {"Animate Camera"}; }
  const std::string& CameraId() const { return _cameraId; }
  const std::string& Trigger() const { return _trigger; }
  float Delay() const { return _delay; }
  bool WaitEndAnimation() const { return _waitEndAnimation; }

 private:
  std::string _cameraId;
  std::string _trigger;
  float _delay = 0;
  bool _waitEndAnimation = false;
};

class WaitTime : public Step {
 public:
  static void Describe(host::Type<WaitTime>& type);

  StepInfoAttribute Info() const override { return {"Wait"}; }
  float Delay() const { return _delay; }

 private:
  float _delay = 0;
};

/// Turns an actor, or else a prop, to Euler angles within the scene set.
class ChangeRotation : public Step {
 public:
  static void Describe(host::Type<ChangeRotation>& type);

  StepInfoAttribute Info() const override { return {"Change rotation"}; }
  const std::string& CutsceneObjectId() const { return _cutsceneObjectId; }
  host::Vector3 Rotation() const { return _rotation; }

 private:
  std::string _cutsceneObjectId;
  host::Vector3 _rotation;
};

/// Switches to the camera and covers its picture as the curve rises. Fading out runs the curve backwards.
class Fade : public Step {
 public:
  static void Describe(host::Type<Fade>& type);

  StepInfoAttribute Info() const override { return {"Fade"}; }
  const std::string& CameraId() const { return _cameraId; }
  host::Color Color() const { return _color; }
  float Delay() const { return _delay; }
  const host::AnimationCurve& Curve() const { return _curve; }
  bool FadeOut() const { return _fadeOut; }

 private:
  std::string _cameraId;
  host::Color _color = host::kTransparent;
  float _delay = 0;
  host::AnimationCurve _curve;
  bool _fadeOut = false;
};

class DisplayBackground : public Step {
 public:
  static void Describe(host::Type<DisplayBackground>& type);

  StepInfoAttribute Info() const override { return {"Display background"}; }
  const std::string& BackgroundId() const { return _backgroundId; }
  bool Hidden() const { return _hidden; }
  bool Fade() const { return _fade; }
  float Delay() const { return _delay; }
  const host::AnimationCurve& Curve() const { return _curve; }
  bool FadeOut() const { return _fadeOut; }

 private:
  std::string _backgroundId;
  bool _hidden = false;
  bool _fade = false;
  float _delay = 0;
  host::AnimationCurve _curve;
  bool _fadeOut = false;
};

class SendSoundEvent : public Step {
 public:
  static void Describe(host::Type<SendSoundEvent>& type);

  StepInfoAttribute Info() const override { return {"Send sound event"}; }
  const std::string& SoundEvent() const { return _soundEvent; }

 private:
  std::string _soundEvent;
};

}  // namespace Corvane::Cutscence::Steps
