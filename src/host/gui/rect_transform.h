#pragma once

#include <array>
#include <optional>

#include "host/graphics/sprite.h"
#include "host/scene/transform.h"

namespace host {

class Camera;

/// Indexes a `Vector2`.
enum Axis : int { kHorizontal, kVertical };
inline constexpr std::array kAxes{kHorizontal, kVertical};

/// The nine places in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) for the bottom left to (1, 1) for the top right.
Vector2 PlaceOf(Alignment alignment);

/// The part of its parent that a rectangle is tied to, from 0 to 1. docs/content.md has the ways to write it.
struct Anchors {
  Vector2 min{0.5f};
  Vector2 max{0.5f};
  /// The pivot of a rectangle that is given none.
  Vector2 default_pivot{0.5f};
};

template <>
struct Codec<Anchors> {
  static void Read(const Input& input, Anchors& anchors);
};

/// A transform with a rectangle, placed by anchors in the rectangle of its parent. Its position and size are always up
/// to date, active or not. Main thread only.
class RectTransform final : public Transform {
 public:
  static void Describe(Type<RectTransform>& type);

  /// Null for a plain transform, and for null.
  static RectTransform* Of(Transform* transform) { return dynamic_cast<RectTransform*>(transform); }
  RectTransform* ParentRect() const { return Of(Parent()); }

  Vector2 AnchorMin() const { return anchors_.min; }
  void SetAnchorMin(Vector2 min) { SetAnchors(min, anchors_.max); }
  Vector2 AnchorMax() const { return anchors_.max; }
  void SetAnchorMax(Vector2 max) { SetAnchors(anchors_.min, max); }
  void SetAnchors(Vector2 min, Vector2 max);
  /// The point of the rectangle, from 0 to 1, at which the transform lies.
  Vector2 Pivot() const { return pivot_.value_or(anchors_.default_pivot); }
  void SetPivot(Vector2 pivot);
  /// From the anchors to the pivot.
  Vector2 AnchoredPosition() const { return anchored_position_; }
  void SetAnchoredPosition(Vector2 position);
  /// How much larger it is than the span of its anchors.
  Vector2 SizeDelta() const { return size_delta_.value_or(Vector2()); }
  void SetSizeDelta(Vector2 delta);

  /// In its own space.
  const Rect& LocalRect() const { return rect_; }
  Vector2 Size() const { return rect_.Size(); }
  /// These keep the anchors.
  void SetSize(Vector2 size);
  void SetSize(Axis axis, float size);
  /// Makes it fill its parent, but for the margins.
  void Stretch(const Edges& margins = {});

  /// Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> WorldCorners() const;
  /// Around its corners, in another transform's space. Its children play no part.
  Rect BoundsIn(const Transform& space) const;

  // Without a camera, world positions are screen pixels, as on an overlay canvas.
  /// Where a screen point meets its plane; none when it misses, or when the rectangle is scaled to nothing.
  std::optional<Vector3> ScreenToWorld(Vector2 screen, const Camera* camera) const;
  std::optional<Vector2> ScreenToLocal(Vector2 screen, const Camera* camera) const;
  bool ContainsScreenPoint(Vector2 screen, const Camera* camera) const;
  Rect ScreenBounds(const Camera* camera) const;

 private:
  friend class RebuildQueue;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnAttached() override;

  Rect AnchoredArea() const;
  Vector2 AnchorPoint() const;
  void ApplyMargins(const Edges& margins);
  /// Works out its place and size, and those of its children when they depend on what changed.
  void Refresh();

  Anchors anchors_;
  Vector2 anchored_position_;
  /// These two are empty only until it is attached.
  std::optional<Vector2> pivot_;
  std::optional<Vector2> size_delta_;
  /// Other ways for content to place it, used up when it is attached.
  std::optional<Edges> authored_margins_;
  std::optional<float> authored_z_;

  Rect rect_;
  bool layout_queued_ = false;
};

/// Where a world point shows on the screen; without a camera, at its own x and y.
Vector2 WorldToScreen(Vector3 world, const Camera* camera);

}  // namespace host
