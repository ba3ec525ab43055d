#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/graphics/renderer.h"
#include "host/motion/animation_curve.h"
#include "host/motion/animation_event.h"
#include "host/motion/gradient.h"

/// Animates the own material of the renderer beside it, between two events of an animation clip. Main thread only.
class AnimateMaterialOnEvent final : public host::Component {
 public:
  struct PropertyFloat {
    static void Describe(host::Type<PropertyFloat>& type);

    std::string propName;
    float propScale = 1;
    host::AnimationCurve propCurve;
  };

  struct PropertyColor {
    static void Describe(host::Type<PropertyColor>& type);

    std::string propName;
    host::Gradient propGrad;
  };

  struct PropertyTex {
    static void Describe(host::Type<PropertyTex>& type);

    std::string propName;
    std::shared_ptr<host::Texture> propTex;
  };

  static void Describe(host::Type<AnimateMaterialOnEvent>& type);

  void OnAnimationEvent(const host::FiredEvent& event);
  /// `t` is 0 at the start event and 1 at the stop event. Textures are written at 0 only.
  void SetPropertiesOnTime(float t);

  /// Only events with this object count.
  std::shared_ptr<host::Asset> EventToTrack;
  std::string TagToStart = "start";
  std::string TagToStop = "stop";
  bool swapShader = true;
  std::shared_ptr<host::Shader> newShader;
  std::vector<PropertyFloat> floatProperties;
  std::vector<PropertyColor> colorProperties;
  std::vector<PropertyTex> texProperties;

 private:
  void Start() override { OwnMaterial(); }
  void Update() override;

  /// Finds the renderer and notes its shader on first use, since an event may come ahead of the first frame.
  host::Material& OwnMaterial();
  void MeasureRun(const host::FiredEvent& start);

  host::Ref<host::Renderer> rend;
  std::shared_ptr<host::Shader> oldShader;
  bool eventStarted = false;
  float eventLength = 0;
  float currentTime = 0;
};
