/*
 * Works out scales and anchors from the screen's size, its safe area or a parent's anchors, and
 * applies them once in Awake or Start. Aspects are width over height, and anchors are fractions
 * from 0 to 1. The background adapter takes its parent's anchors for the bounds of the safe area,
 * so those must be set before its Start runs.
 */
#include "ui/fitters/screen_fitters.h"

#include <cmath>

#include "host/base/type.h"
#include "host/device/screen.h"
#include "host/gui/canvas.h"
#include "host/motion/particle_system.h"
#include "ui/common/ui_util.h"

using host::Vector2;

namespace {

constexpr float kMiddle = 0.5f;
constexpr float kStandardAspect = 16.0f / 9;

float AspectOf(Vector2 size) { return size.x / size.y; }

/// Moves the outer edge of a span to the limit. A span that lies wholly on that side is squeezed towards the middle.
void PullIn(float& outer, float& inner, float limit, bool squeezed) {
  // Maps the stretch from the old edge to the middle onto the one from the limit to the middle.
  // With a limit of 0.1, a span from 0 to 0.4 becomes 0.1 to 0.42. This must come before the outer
  // edge is overwritten, since it reads the old value.
  if (squeezed) inner = limit + (kMiddle - limit) * (inner - outer) / (kMiddle - outer);
  outer = limit;
}

}  // namespace

void UIPanelBgAdapter::Describe(host::Type<UIPanelBgAdapter>& type) {
  type.Authored("bgType", &UIPanelBgAdapter::bgType);
  type.Authored("offset", &UIPanelBgAdapter::offset);
}

void UIPanelBgAdapter::Start() {
  const host::Ref<host::CanvasScaler> scaler = Owner().GetComponentInParent<host::CanvasScaler>();
  const host::Ref<host::RectTransform> parent = GetRect().ParentRect();
  const Vector2 canvas = scaler->GetRect().Size(), own = GetRect().Size();
  // Anchors from 0.1 to 0.9 across leave 0.8 of the width, so the full width takes a scale of 1 /
  // 0.8 = 1.25.
  const Vector2 low = parent->AnchorMin(), high = parent->AnchorMax();
  // The bottom inset counts twice.
  const Vector2 full(1 / (high.x - low.x), 1 / (high.y - 2 * low.y));

  switch (bgType) {
    case PanelBgType::AllScreenBySize:
      return Stretch(GetRect().Pivot(), full);
    case PanelBgType::AllScreenOversize: {
      CenterOnScreen(*parent);
      // The larger ratio serves both axes, which covers the screen and keeps the picture's
      // proportions. For a reference of 1920x1080, a canvas of 2400x1080 and a parent 0.8 wide and
      // 1 high, the ratios are 1.5625 and 1.
      const Vector2 needed = canvas / (scaler->ReferenceResolution() * (high - low));
      return Stretch(GetRect().Pivot(), Vector2(offset + std::max(needed.x, needed.y)));
    }
    case PanelBgType::Top:
      return Stretch({kMiddle, 0}, {full.x, 1});
    case PanelBgType::Bottom:
      // The pivot is on the upper edge, so the growth goes down into the inset. An inset of 0.05
      // on a canvas 1000 high is 50, and a bar 200 high is scaled by 1.25. Left and right work the
      // same way sideways.
      return Stretch({kMiddle, 1}, {full.x, 1 + low.y * canvas.y / own.y});
    case PanelBgType::Left:
      return Stretch({1, kMiddle}, {1 + low.x * canvas.x / own.x, full.y});
    case PanelBgType::Right:
      return Stretch({0, kMiddle}, {1 + (1 - high.x) * canvas.x / own.x, full.y});
  }
}

void UIPanelBgAdapter::CenterOnScreen(const host::RectTransform& parent) {
  const Vector2 center(host::Screen::Width() / 2, host::Screen::Height() / 2);
  // The point is in the parent's space, as a local position must be. When the conversion gives
  // none, the background stays where it is.
  if (const auto point = parent.ScreenToLocal(center, UiCameraFor(*this))) GetRect().SetLocalPosition({*point, 0});
}

void UIPanelBgAdapter::Stretch(Vector2 pivot, Vector2 scale) {
  GetRect().SetPivot(pivot);
  // There is nothing to scale by when it has no size, or when its parent is anchored at a point.
  if (std::isfinite(scale.x) && std::isfinite(scale.y)) GetRect().SetLocalScale({scale, 1});
}

void PlaneMeshAdapter::Describe(host::Type<PlaneMeshAdapter>& type) {
  type.Authored("fullType", &PlaneMeshAdapter::fullType);
  type.Authored("m_standardWidth", &PlaneMeshAdapter::m_standardWidth);
  type.Authored("m_standardHeight", &PlaneMeshAdapter::m_standardHeight);
}

void PlaneMeshAdapter::Start() {
  if (m_standardWidth <= 0 || m_standardHeight <= 0) return;
  // Below 1 when the screen is wider than the standard: 16:9 on 2400x1080 gives 0.8.
  const float ratio = AspectOf(Vector2(m_standardWidth, m_standardHeight)) / AspectOf(host::ScreenSize());
  host::Vector3 scale = GetTransform().LocalScale();
  // Only the width follows the screen, so the picture is distorted. It grows by 1.25 at a ratio of
  // 0.8, and shrinks at a ratio above 1.
  if (fullType == PanelBgType::AllScreenBySize) scale.x /= ratio;
  // All axes grow together. The cap at 1 keeps a narrower screen from shrinking the backdrop.
  if (fullType == PanelBgType::AllScreenOversize) scale /= std::min(ratio, 1.0f);
  GetTransform().SetLocalScale(scale);
}

void ResolutionAdapter::Awake() {
  const host::Ref<host::CanvasScaler> scaler = Owner().GetComponent<host::CanvasScaler>();
  // On a screen narrower than the reference the width decides, and otherwise the height.
  scaler->SetMatch(AspectOf(host::ScreenSize()) < AspectOf(scaler->ReferenceResolution()) ? 0 : 1);
}

void LoadingPanel::Describe(host::Type<LoadingPanel>& type) { type.Authored("panelRect", &LoadingPanel::panelRect); }

void LoadingPanel::Awake() {
  const host::Rect safe = host::Screen::SafeArea();
  // Pixels become fractions of the screen. They compare with the panel's anchors only if its
  // parent fills the screen.
  const Vector2 safeLow = safe.Min() / host::ScreenSize(), safeHigh = safe.Max() / host::ScreenSize();
  Vector2 low = panelRect->AnchorMin(), high = panelRect->AnchorMax();
  for (const host::Axis axis : host::kAxes) {
    if (low[axis] < safeLow[axis]) PullIn(low[axis], high[axis], safeLow[axis], high[axis] < kMiddle);
    // Reads the lower edge as the line above may have left it.
    if (high[axis] > safeHigh[axis]) PullIn(high[axis], low[axis], safeHigh[axis], low[axis] > kMiddle);
  }
  panelRect->SetAnchors(low, high);
}

void UIParticleScale::Awake() {
  for (const auto* system : Owner().GetComponentsInChildren<host::ParticleSystem>(host::Inactive::Include)) {
    // Start scales from these recorded values, not from whatever the transforms hold by then.
    scaleDatas.push_back({system->GetTransform(), system->GetTransform().LocalScale()});
  }
}

void UIParticleScale::Start() {
  // A 4:3 screen gives 0.75, and anything from 16:9 upwards gives 1.
  const float factor = std::min(AspectOf(host::ScreenSize()) / kStandardAspect, 1.0f);
  for (const auto& [transform, beginScale] : scaleDatas) {
    if (transform) transform->SetLocalScale(beginScale * factor);
  }
}
