/*
 * Moves UI objects a little at each update. UILightRotateCtr turns its lights at a speed read from
 * a curve, and its timer advances only while state is set. LineConnectTool fits a line to the
 * height between two points, and UITweenBounce slides its rectangle to and fro. The last keeps no
 * timer but reads the game clock, so instances with the same period move in step.
 */
#include "ui/common/movers.h"

#include <cmath>

#include "host/base/game_time.h"
#include "host/base/type.h"

void UILightRotateCtr::LightItem::Describe(host::Type<LightItem>& type) {
  type.Authored("rotateCurve", &LightItem::rotateCurve);
  type.Authored("lightTF", &LightItem::lightTF);
  type.Authored("minSpeed", &LightItem::minSpeed);
  type.Authored("maxSpeed", &LightItem::maxSpeed);
}

void UILightRotateCtr::Describe(host::Type<UILightRotateCtr>& type) {
  type.Authored("m_lightList", &UILightRotateCtr::m_lightList);
}

void UILightRotateCtr::Reset() {
  Stop();
  for (const LightItem& light : m_lightList) {
    if (light.lightTF) light.lightTF->SetLocalRotation({});
  }
}

void UILightRotateCtr::Update() {
  if (!state) return;
  timer += host::Time::DeltaTime();
  for (const LightItem& light : m_lightList) {
    if (!light.rotateCurve || !light.lightTF) continue;
    // The curve's value mixes the two speeds: with 2 and 6, a value of 0.25 turns the light by 3
    // degrees in this update.
    const float degrees = glm::mix(light.minSpeed, light.maxSpeed, light.rotateCurve->Evaluate(timer));
    light.lightTF->SetLocalRotation(light.lightTF->LocalRotation() * host::AngleAxis(degrees, host::kForward));
  }
}

void LineConnectTool::Describe(host::Type<LineConnectTool>& type) {
  type.AuthoredField("PosStartTransform", &LineConnectTool::PosStartTransform);
  type.AuthoredField("PosEndTransform", &LineConnectTool::PosEndTransform);
  type.AuthoredField("LineRectTransform", &LineConnectTool::LineRectTransform);
  type.AuthoredField("LineContainerGo", &LineConnectTool::LineContainerGo);
}

void LineConnectTool::Update() {
  constexpr float kUpsideDown = 180;
  const bool connected = PosStartTransform && PosEndTransform && LineRectTransform;
  if (connected) {
    // A size cannot carry the direction, so the sign goes into the rotation. From 100 down to 40
    // the line is 60 long and unturned; from 40 up to 100 it is also 60 long, but turned by 180
    // degrees.
    const float drop = PosStartTransform->AnchoredPosition().y - PosEndTransform->AnchoredPosition().y;
    LineRectTransform->SetLocalEulerAngles({0, 0, drop < 0 ? kUpsideDown : 0});
    LineRectTransform->SetSizeDelta({LineRectTransform->SizeDelta().x, std::abs(drop)});
  }
  if (LineContainerGo) LineContainerGo->SetActive(connected);
}

void Corvane::UITweenBounce::Describe(host::Type<UITweenBounce>& type) {
  type.Authored("m_StartPosition", &UITweenBounce::m_StartPosition);
  type.Authored("m_EndPosition", &UITweenBounce::m_EndPosition);
  type.Authored("m_Period", &UITweenBounce::m_Period);
}

void Corvane::UITweenBounce::Update() {
  // A period of zero or less would break the division, so the phase stays 0 and the object rests
  // at its start.
  const double phase = m_Period > 0 ? std::fmod(host::Time::Now(), m_Period) / m_Period : 0;
  // The phase is folded into a triangle. With a period of 2, phase 0.25 at 0.5 seconds gives 0.5,
  // halfway out; phase 0.5 gives 1, the end; and phase 0.75 gives 0.5 again, on the way back.
  GetRect().SetAnchoredPosition(host::Lerp(m_StartPosition, m_EndPosition, 2 * std::min(phase, 1 - phase)));
}
