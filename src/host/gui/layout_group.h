#pragma once

#include <vector>

#include "host/gui/layout.h"

namespace host {

/// The base of the components that place their active children, but for those that ask to be left out. It takes over
/// their anchors. Main thread only.
class LayoutGroup : public LayoutComponent, public LayoutSource, public ChildLayout {
 public:
  static void Describe(Type<LayoutGroup>& type);

  const Edges& Padding() const { return padding_; }
  void SetPadding(Edges padding) { ChangeLayout(padding_, padding); }
  /// Where the children go when there is room left over.
  Alignment ChildAlignment() const { return alignment_; }
  void SetChildAlignment(Alignment alignment) { ChangeLayout(alignment_, alignment); }

 protected:
  void OnChildrenChanged() override { SetLayoutDirty(); }

  std::vector<RectTransform*> Children() const;

  // Offsets run from the left and from the top.
  /// The room inside the padding.
  float InnerSize(Axis axis) const;
  /// Where something of that size starts once it is aligned inside the padding.
  float StartOf(Axis axis, float size) const;
  static void Place(RectTransform& child, Axis axis, float offset, float size);

 private:
  Edges padding_;
  Alignment alignment_ = Alignment::TopLeft;
};

/// Places the children in one row or one column.
class LinearLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Type<LinearLayoutGroup>& type);

  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { ChangeLayout(spacing_, spacing); }

  LayoutSizes Measure(Axis axis) const override;
  void PlaceChildren(Axis axis) override;

 protected:
  explicit LinearLayoutGroup(Axis along) : along_(along) {}

 private:
  bool Controls(Axis axis) const { return axis == kHorizontal ? control_width_ : control_height_; }
  bool Expands(Axis axis) const { return axis == kHorizontal ? expand_width_ : expand_height_; }
  LayoutSizes MeasureChild(const RectTransform& child, Axis axis) const;
  void PlaceAlong();
  void PlaceAcross(Axis axis);

  const Axis along_;
  float spacing_ = 0;
  /// Whether it sizes the children by what they want. Otherwise they keep their sizes.
  bool control_width_ = false;
  bool control_height_ = false;
  /// Whether every child takes a share of the room that is left over.
  bool expand_width_ = false;
  bool expand_height_ = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

/// Places the children in equal cells, row by row from the top left.
class GridLayoutGroup final : public LayoutGroup {
 public:
  static void Describe(Type<GridLayoutGroup>& type);

  Vector2 CellSize() const { return cell_size_; }
  void SetCellSize(Vector2 size) { ChangeLayout(cell_size_, size); }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { ChangeLayout(spacing_, spacing); }
  /// 0 for as many as fit.
  int Columns() const { return columns_; }
  void SetColumns(int columns) { ChangeLayout(columns_, columns); }

  LayoutSizes Measure(Axis axis) const override;
  void PlaceChildren(Axis axis) override;

 private:
  /// Columns and rows.
  glm::ivec2 Shape(int cells) const;
  float Span(Axis axis, int cells) const;

  Vector2 cell_size_{100};
  Vector2 spacing_;
  int columns_ = 0;
};

}  // namespace host
