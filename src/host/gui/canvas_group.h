#pragma once

#include "host/gui/graphic.h"

namespace host {

/// Fades its object and all below it, and can shut them off from the player. Main thread only.
class CanvasGroup final : public UIComponent, public RaycastFilter {
 public:
  static void Describe(Type<CanvasGroup>& type);

  /// What the groups on and above a transform, which may be null, come to together.
  static float AlphaAt(const Transform* transform);
  static bool InteractableAt(const Transform* transform);

  float Alpha() const { return Clamp01(alpha_); }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  /// Whether the controls in it answer.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// Whether pointers hit it at all.
  bool BlocksRaycasts() const { return blocks_raycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocks_raycasts_ = blocks; }

  bool AcceptsHit(Vector2, const Camera*) const override { return blocks_raycasts_; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
};

/// Cuts off what is below its object at the edges of its rectangle, for the eye and for pointers. Main thread only.
class RectClip final : public UIComponent, public RaycastFilter {
 public:
  bool AcceptsHit(Vector2 screen, const Camera* camera) const override {
    return !FindRect() || GetRect().ContainsScreenPoint(screen, camera);
  }
};

}  // namespace host
