#pragma once

#include <vector>

#include "host/gui/ui_component.h"

// Components that fit a template to the phone's screen. Each acts once: a later change of the screen is not followed.
// Main thread only.

/// Stretches a background that lies inside the safe area out to the edges of the screen.
class UIPanelBgAdapter final : public host::UIComponent {
 public:
  enum class PanelBgType { AllScreenBySize, AllScreenOversize, Top, Bottom, Left, Right };

  static void Describe(host::Type<UIPanelBgAdapter>& type);

  PanelBgType bgType = PanelBgType::AllScreenBySize;
  /// Added to the scale of an oversize background, so that no seam shows.
  float offset = 0.002f;

 private:
  void Start() override;
  void CenterOnScreen(const host::RectTransform& parent);
  void Stretch(host::Vector2 pivot, host::Vector2 scale);
};

/// Widens a backdrop in the world that was made for the standard screen.
class PlaneMeshAdapter final : public host::Component {
 public:
  enum class PanelBgType { AllScreenBySize, AllScreenOversize };

  static void Describe(host::Type<PlaneMeshAdapter>& type);

  PanelBgType fullType = PanelBgType::AllScreenOversize;
  int m_standardWidth = 1920;
  int m_standardHeight = 1080;

 private:
  void Start() override;
};

/// Has the canvas scaler on its object keep all of the reference resolution in view.
class ResolutionAdapter final : public host::Component {
  void Awake() override;
};

/// Pulls a panel's anchors inside the safe area.
class LoadingPanel final : public host::Component {
 public:
  static void Describe(host::Type<LoadingPanel>& type);

  host::Ref<host::RectTransform> panelRect;

 private:
  void Awake() override;
};

/// Shrinks the particle systems on and below its object with the canvas, on a screen narrower than 16:9.
class UIParticleScale final : public host::Component {
  struct ScaleData {
    host::Ref<host::Transform> transform;
    host::Vector3 beginScale;
  };

  void Awake() override;
  void Start() override;

  std::vector<ScaleData> scaleDatas;
};
