#pragma once

#include <vector>

#include "host/graphics/camera.h"
#include "host/graphics/display.h"
#include "host/gui/ui_component.h"

namespace host {

class Graphic;

enum class CanvasMode {
  /// Over everything; its world positions are screen pixels.
  Overlay,
  /// Filling the view of its camera. Without one it is an overlay.
  Camera,
  /// Wherever its transform puts it.
  World
};

/// One graphic under a screen point.
struct GraphicHit {
  Ref<SceneObject> object;
  /// What the graphic is seen through; none on an overlay.
  Ref<Camera> camera;
};

/// Draws the graphics on and below its object, each before its children, and lets pointers hit them. The topmost canvas
/// of a hierarchy is its root, and says how all of it is shown; one below it may only sort its part anew, or hide it by
/// being disabled. Main thread only.
class Canvas final : public UIComponent, public Drawable {
 public:
  static void Describe(Type<Canvas>& type);

  /// Every graphic under a screen point, the front-most first.
  static std::vector<GraphicHit> RaycastAll(Vector2 screen);
  /// Brings the root canvases in line with the screen, their cameras and their scalers.
  static void FitAll();

  const Canvas& Root() const;
  /// That of its root.
  CanvasMode Mode() const;
  void SetMode(CanvasMode mode);
  /// What its screen points go through: null for an overlay, and the main camera for a world canvas that has none.
  Camera* GetCamera() const;
  void SetCamera(Camera* camera);

  int SortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  /// Whether a canvas below the root goes by its own order, and escapes the clipping and filters above it.
  bool OverridesSorting() const { return override_sorting_; }
  void SetOverridesSorting(bool overrides) { override_sorting_ = overrides; }

  /// Screen pixels to one of its units.
  float ScaleFactor() const;
  /// Running, as is every canvas above it.
  bool IsShown() const;

  /// Sizes and places a root canvas now.
  void Fit();

 private:
  using Visit = FunctionRef<void(Graphic&, const Paint&)>;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { Fit(); }
  void Draw(DrawList& list) override;

  const Canvas* ParentCanvas() const;
  bool SortsItself() const { return (override_sorting_ || !ParentCanvas()) && IsShown(); }
  float DistanceFrom(const Camera* camera) const;
  void Place(Vector3 position, Quaternion rotation, float scale);
  void Walk(const Transform& node, const Camera* camera, Paint paint, Visit visit) const;

  CanvasMode mode_ = CanvasMode::Overlay;
  Ref<Camera> camera_;
  float plane_distance_ = 100;
  int sorting_order_ = 0;
  bool override_sorting_ = false;
};

enum class ScaleMode { ScaleWithScreen, ConstantPixelSize };

/// Sets how large the units of the root canvas on its object are. Main thread only.
class CanvasScaler final : public UIComponent {
 public:
  static void Describe(Type<CanvasScaler>& type);

  Vector2 ReferenceResolution() const { return reference_resolution_; }
  void SetReferenceResolution(Vector2 resolution);
  /// 0 keeps the canvas as wide as the reference, 1 as high.
  float Match() const { return match_; }
  void SetMatch(float match);

  /// Always a positive number.
  float ScaleFactor() const;

 private:
  void OnEnable() override { FitCanvas(); }
  void FitCanvas() const;

  ScaleMode mode_ = ScaleMode::ScaleWithScreen;
  Vector2 reference_resolution_{1920, 1080};
  float match_ = 0;
  float constant_factor_ = 1;
};

}  // namespace host
