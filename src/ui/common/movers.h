#pragma once

#include <vector>

#include "host/gui/ui_component.h"
#include "host/motion/animation_curve.h"

// Components that move a piece of a screen in every frame. Main thread only.

/// Turns rays of light, each at a speed that follows its curve.
class UILightRotateCtr final : public host::Component {
 public:
  struct LightItem {
    static void Describe(host::Type<LightItem>& type);

    /// A light without one stands still.
    std::optional<host::AnimationCurve> rotateCurve;
    host::Ref<host::Transform> lightTF;
    /// In degrees a frame.
    float minSpeed = 2;
    float maxSpeed = 5;
  };

  static void Describe(host::Type<UILightRotateCtr>& type);

  void Play() { state = state || !m_lightList.empty(); }
  void Stop() { state = false; }
  /// Stops, and turns the lights upright. The curves go on from where they were.
  void Reset();

 private:
  void Start() override { Play(); }
  void Update() override;

  std::vector<LightItem> m_lightList;
  bool state = false;
  float timer = 0;
};

/// Stretches an upright line from the height of one rectangle to that of another, and hides it while one is missing.
class LineConnectTool final : public host::Component {
 public:
  static void Describe(host::Type<LineConnectTool>& type);

  host::Ref<host::RectTransform> PosStartTransform;
  host::Ref<host::RectTransform> PosEndTransform;
  host::Ref<host::RectTransform> LineRectTransform;
  host::Ref<host::SceneObject> LineContainerGo;

 private:
  void Update() override;
};

namespace Corvane {

/// Takes its rectangle from one position to another and back, once in every period of game time.
class UITweenBounce final : public host::UIComponent {
 public:
  static void Describe(host::Type<UITweenBounce>& type);

 private:
  void Update() override;

  host::Vector2 m_StartPosition;
  host::Vector2 m_EndPosition;
  float m_Period = 1;
};

}  // namespace Corvane
