/*
 * Plays curves, gradients and textures on a material between two tagged events. The start event
 * measures the run, swaps the shader if asked and writes the state at 0; Update then writes each
 * frame's state by elapsed time; the stop event writes the state at 1 and puts the first shader
 * back. OwnMaterial stands under all of these, as it notes that shader before the swap can happen.
 */
#include "presentation/animation/appearance/animate_material_on_event.h"

#include "host/base/game_time.h"
#include "host/base/type.h"
#include "host/motion/animation_clip.h"
#include "host/scene/scene_object.h"

void AnimateMaterialOnEvent::PropertyFloat::Describe(host::Type<PropertyFloat>& type) {
  type.Authored("propName", &PropertyFloat::propName);
  type.Authored("propScale", &PropertyFloat::propScale);
  type.Authored("propCurve", &PropertyFloat::propCurve);
}

void AnimateMaterialOnEvent::PropertyColor::Describe(host::Type<PropertyColor>& type) {
  type.Authored("propName", &PropertyColor::propName);
  type.Authored("propGrad", &PropertyColor::propGrad);
}

void AnimateMaterialOnEvent::PropertyTex::Describe(host::Type<PropertyTex>& type) {
  type.Authored("propName", &PropertyTex::propName);
  type.Authored("propTex", &PropertyTex::propTex);
}

void AnimateMaterialOnEvent::Describe(host::Type<AnimateMaterialOnEvent>& type) {
  type.Authored("EventToTrack", &AnimateMaterialOnEvent::EventToTrack);
  type.Authored("TagToStart", &AnimateMaterialOnEvent::TagToStart);
  type.Authored("TagToStop", &AnimateMaterialOnEvent::TagToStop);
  type.Authored("swapShader", &AnimateMaterialOnEvent::swapShader);
  type.Authored("newShader", &AnimateMaterialOnEvent::newShader);
  type.Authored("floatProperties", &AnimateMaterialOnEvent::floatProperties);
  type.Authored("colorProperties", &AnimateMaterialOnEvent::colorProperties);
  type.Authored("texProperties", &AnimateMaterialOnEvent::texProperties);
  type.Message("OnAnimationEvent", &AnimateMaterialOnEvent::OnAnimationEvent);
}

void AnimateMaterialOnEvent::OnAnimationEvent(const host::FiredEvent& event) {
  // Compared by identity. With no EventToTrack it is the events without an object that pass.
  if (event.object != EventToTrack.get()) return;
  if (event.text == TagToStart) {
    MeasureRun(event);
    if (swapShader) OwnMaterial().SetShader(newShader);
    SetPropertiesOnTime(0);
    eventStarted = true;
  } else if (event.text == TagToStop) {
    SetPropertiesOnTime(1);
    if (swapShader) OwnMaterial().SetShader(oldShader);
    eventStarted = false;
  }
}

void AnimateMaterialOnEvent::SetPropertiesOnTime(float t) {
  host::Material& material = OwnMaterial();
  for (const auto& [name, scale, curve] : floatProperties) {
    if (!name.empty()) material.SetFloat(name, curve.Evaluate(t) * scale);
  }
  for (const auto& [name, gradient] : colorProperties) {
    if (!name.empty()) material.SetColor(name, gradient.Evaluate(t));
  }
  // An exact test: textures are set at the start event and again in updates whose time is still 0,
  // and they stay after the stop.
  if (t != 0) return;
  for (const auto& [name, texture] : texProperties) {
    if (!name.empty()) material.SetTexture(name, texture);
  }
}

void AnimateMaterialOnEvent::Update() {
  if (!eventStarted) return;
  // A run from 1 s to 3 s has length 2, so at 0.5 s elapsed t is 0.25. Length 0 would divide by
  // zero and takes the end state instead. t is not held to 1 when the stop event comes late.
  SetPropertiesOnTime(eventLength != 0 ? currentTime / eventLength : 1);
  currentTime += host::Time::DeltaTime();
}

host::Material& AnimateMaterialOnEvent::OwnMaterial() {
  if (!rend) {
    rend = Owner().GetComponent<host::Renderer>();
    oldShader = rend->OwnMaterial()->GetShader();
  }
  return *rend->OwnMaterial();
}

// Without a clip, or a stop event in it, the earlier length and time are kept.
void AnimateMaterialOnEvent::MeasureRun(const host::FiredEvent& start) {
  if (!start.clip) return;
  const auto stop = std::ranges::find_if(start.clip->Events(), [this](const host::AnimationEvent& event) {
    return event.object == EventToTrack && event.text == TagToStop;
  });
  if (stop == start.clip->Events().end()) return;
  eventLength = stop->time - start.time;
  currentTime = 0;
}
