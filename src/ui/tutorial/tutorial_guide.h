#pragma once

#include "host/gui/image.h"
#include "host/gui/pointer_event.h"

// The pieces of a tutorial step, which dims the screen and leaves one control free. Main thread only.

/// Covers its rectangle but for a hole over the target, and lets touches through only there.
class TutorialGuideMask final : public host::Graphic, public host::RaycastFilter {
 public:
  static void Describe(host::Type<TutorialGuideMask>& type);

  /// Takes effect at once, where writing `Target` waits for the next frame. None covers everything.
  void SetTarget(host::Ref<host::RectTransform> target);
  void SetPointCanExecute(bool canExecute);
  /// Whether touches in the hole go to the point, which hands clicks on, or straight to what lies beneath.
  void SetPointIsRaycastTarget(bool isRaycastTarget);

  bool AcceptsHit(host::Vector2 screen, const host::Camera* camera) const override;
  /// The point is its child, and lies in the hole.
  bool FiltersChildren() const override { return false; }

 private:
  void Update() override { _RefreshView(); }
  void PopulateMesh(host::UIMesh& mesh) override;

  void _RefreshView();
  void _SetPointView();

  host::Ref<host::RectTransform> _target;
  host::Ref<host::RectTransform> _point;
  /// In its own space; all zero for none.
  host::Rect _hole;
};

/// Lies over the target, and hands each click to the first thing beneath its own pivot.
class TutorialGuidePoint final : public host::Component, public host::ClickHandler {
 public:
  static void Describe(host::Type<TutorialGuidePoint>& type);

  bool CanExecute() const { return _canExecute; }
  void SetCanExecute(bool canExecute) { _canExecute = canExecute; }

  void OnPointerClick(host::PointerEvent& event) override;

 private:
  bool _canExecute = true;
  bool _passing = false;
};

/// Lets touches through the graphic on its object, over one image.
class GuidanceEventPenetrate final : public host::Component, public host::RaycastFilter {
 public:
  static void Describe(host::Type<GuidanceEventPenetrate>& type);

  void SetTargetImage(host::Image* image) { _targetImage = image; }

  bool AcceptsHit(host::Vector2 screen, const host::Camera* camera) const override;

 private:
  host::Ref<host::Image> _targetImage;
};
