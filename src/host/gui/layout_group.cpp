/*
 * Measures and places the children of layout containers, one axis at a time. Measuring turns the
 * children's wants, the gaps and the padding into what the group wants; placing then divides the
 * room that the group really has. Both share the base's list of children, and placing also shares
 * its alignment inside the padding and its final write to the child. A grid without a set column
 * count takes its columns from its present width, so its width must be settled before its height
 * is measured or its children are placed.
 */
#include "host/gui/layout_group.h"

#include "host/base/type.h"
#include "host/gui/layout_element.h"

namespace host {
namespace {

/// The share of left-over room that goes before an aligned thing, counting from the left and from the top.
float LeadingShare(Alignment alignment, Axis axis) {
  // PlaceOf counts y from the bottom, so it is turned round: TopRight is (1, 1), which gives 1
  // across and 0 down.
  return axis == kHorizontal ? PlaceOf(alignment).x : 1 - PlaceOf(alignment).y;
}

}  // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Authored("padding", &LayoutGroup::padding_);
  type.Authored("alignment", &LayoutGroup::alignment_);
  type.Property("Padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding);
  type.Property("ChildAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
}

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  for (Transform& child : GetTransform().Children()) {
    RectTransform* const rect = RectTransform::Of(&child);
    if (!rect || !child.Owner().ActiveSelf()) continue;
    const auto* const element = FindRunning<LayoutElement>(child.Owner());
    if (!element || !element->IgnoresLayout()) children.push_back(rect);
  }
  return children;
}

// Negative once the padding is larger than the rectangle.
float LayoutGroup::InnerSize(Axis axis) const { return LocalRect().Size()[axis] - padding_.Total()[axis]; }

// With a width of 200, 10 of padding on both sides and a centred size of 80, this is 10 + (180 -
// 80) * 0.5 = 60. Something too large makes the difference negative, so its overhang is split by
// the alignment too.
float LayoutGroup::StartOf(Axis axis, float size) const {
  return (axis == kHorizontal ? padding_.left : padding_.top) +
         (InnerSize(axis) - size) * LeadingShare(alignment_, axis);
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float offset, float size) {
  const Vector2 top_left = PlaceOf(Alignment::TopLeft);
  // Read before the anchors change, since moving the anchors of a stretched child changes its
  // size, and the other axis has to keep its own.
  Vector2 sizes = child.Size();
  sizes[axis] = size;
  child.SetAnchors(top_left, top_left);
  child.SetSizeDelta(sizes);
  Vector2 position = child.AnchoredPosition();
  // Positions go to the pivot, and y grows upwards while offsets grow downwards: offset 20, size
  // 50 and a pivot of 0.5 give a y of -20 - 25 = -45.
  position[axis] = axis == kHorizontal ? offset + size * child.Pivot().x : -offset - size * (1 - child.Pivot().y);
  child.SetAnchoredPosition(position);
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
  type.Authored("spacing", &LinearLayoutGroup::spacing_);
  type.Authored("controlWidth", &LinearLayoutGroup::control_width_);
  type.Authored("controlHeight", &LinearLayoutGroup::control_height_);
  type.Authored("expandWidth", &LinearLayoutGroup::expand_width_);
  type.Authored("expandHeight", &LinearLayoutGroup::expand_height_);
  type.Property("Spacing", &LinearLayoutGroup::Spacing, &LinearLayoutGroup::SetSpacing);
}

LayoutSizes LinearLayoutGroup::Measure(Axis axis) const {
  const std::vector<RectTransform*> children = Children();
  // Along the group the wants add up; across it the largest one counts.
  const auto join = [&](float total, float one) { return axis == along_ ? total + one : std::max(total, one); };
  LayoutSizes total{0, 0, 0};
  for (const RectTransform* child : children) {
    const LayoutSizes sizes = MeasureChild(*child, axis);
    total = {join(total.min, sizes.min), join(total.preferred, sizes.preferred), join(total.flexible, sizes.flexible)};
  }
  // Three children have two gaps. Without the check for none, the unsigned size() - 1 would wrap
  // round to a huge number.
  const float gaps = axis == along_ && !children.empty() ? spacing_ * (children.size() - 1) : 0;
  const float fixed = gaps + Padding().Total()[axis];
  // The flexible part is a number of shares, not a length, so nothing fixed is added to it.
  return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayoutGroup::PlaceChildren(Axis axis) { axis == along_ ? PlaceAlong() : PlaceAcross(axis); }

LayoutSizes LinearLayoutGroup::MeasureChild(const RectTransform& child, Axis axis) const {
  // A child whose size is not controlled wants just the size that it has.
  LayoutSizes sizes =
      Controls(axis) ? MeasureLayout(child, axis) : LayoutSizes{child.Size()[axis], child.Size()[axis], 0};
  if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

void LinearLayoutGroup::PlaceAlong() {
  const LayoutSizes total = Measure(along_);
  const float room = LocalRect().Size()[along_];
  // Every child has its least size, then grows towards its preferred one, and then by its share of the rest.
  const float growth = InverseLerp(total.min, total.preferred, room);
  const float surplus = std::max(room - total.preferred, 0.0f);
  // With 60 left over and 2 shares in all, a share is 30. Without any shares the surplus stays
  // unused, and the alignment decides where it goes.
  const float per_share = total.flexible > 0 ? surplus / total.flexible : 0;
  const float used = Lerp(total.min, total.preferred, growth) + per_share * total.flexible;

  // The totals include the padding, so it comes off again. Capping at the room makes children that
  // do not fit start at the leading padding instead of before it.
  float offset = StartOf(along_, std::min(used, room) - Padding().Total()[along_]);
  for (RectTransform* child : Children()) {
    const LayoutSizes sizes = MeasureChild(*child, along_);
    const float slot = Lerp(sizes.min, sizes.preferred, growth) + sizes.flexible * per_share;
    const float size = Controls(along_) ? slot : child->Size()[along_];
    // A child that keeps its size is aligned within its slot: 50 in a slot of 80, centred, starts
    // 15 in.
    Place(*child, along_, offset + (slot - size) * LeadingShare(ChildAlignment(), along_), size);
    offset += slot + spacing_;
  }
}

void LinearLayoutGroup::PlaceAcross(Axis axis) {
  for (RectTransform* child : Children()) {
    const LayoutSizes sizes = MeasureChild(*child, axis);
    const float wanted = sizes.flexible > 0 ? InnerSize(axis) : std::min(InnerSize(axis), sizes.preferred);
    // The least size wins even over the room: with 100 inside, 140 preferred and 120 at least, the
    // child gets 120 and sticks out.
    const float size = Controls(axis) ? std::max(wanted, sizes.min) : child->Size()[axis];
    Place(*child, axis, StartOf(axis, size), size);
  }
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
  type.Authored("cellSize", &GridLayoutGroup::cell_size_);
  type.Authored("spacing", &GridLayoutGroup::spacing_);
  type.Authored("columns", &GridLayoutGroup::columns_);
  type.Property("CellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize);
  type.Property("Spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing);
  type.Property("Columns", &GridLayoutGroup::Columns, &GridLayoutGroup::SetColumns);
}

LayoutSizes GridLayoutGroup::Measure(Axis axis) const {
  const int cells = static_cast<int>(Children().size());
  const float padding = Padding().Total()[axis];
  if (axis == kHorizontal && columns_ < 1) {
    // One column is the least, and a roughly square grid is preferred: 10 cells ask for 4 columns.
    return {padding + Span(axis, 1), padding + Span(axis, TruncateToInt(std::ceil(std::sqrt(cells))))};
  }
  const float size = padding + Span(axis, Shape(cells)[axis]);
  return {size, size};
}

void GridLayoutGroup::PlaceChildren(Axis axis) {
  const std::vector<RectTransform*> children = Children();
  const glm::ivec2 shape = Shape(static_cast<int>(children.size()));
  // The block is aligned as a whole, so a last row that is not full still starts at the first
  // column.
  const float start = StartOf(axis, Span(axis, shape[axis]));
  for (int index = 0; RectTransform * child : children) {
    // With 3 columns, index 4 lands in column 1 and row 1, both counted from 0.
    const int line = axis == kHorizontal ? index % shape.x : index / shape.x;
    Place(*child, axis, start + line * (cell_size_[axis] + spacing_[axis]), cell_size_[axis]);
    ++index;
  }
}

glm::ivec2 GridLayoutGroup::Shape(int cells) const {
  constexpr float kTolerance = 0.001f;
  // One more gap is added because the last cell needs none: 320 of room, cells of 100 and gaps of
  // 10 give 330 / 110 = 3. The tolerance keeps rounding from losing a column that just fits.
  const int fitting = TruncateToInt((InnerSize(kHorizontal) + spacing_.x + kTolerance) / (cell_size_.x + spacing_.x));
  // At least one column, so that the divisions by it work even without cells, and no more columns
  // than cells, so that empty ones do not shift the aligned block.
  const int columns = std::clamp(columns_ > 0 ? columns_ : fitting, 1, std::max(cells, 1));
  // Rounds up: 7 cells in 3 columns take 3 rows.
  return {columns, (cells + columns - 1) / columns};
}

float GridLayoutGroup::Span(Axis axis, int cells) const {
  return cells > 0 ? cells * (cell_size_[axis] + spacing_[axis]) - spacing_[axis] : 0;
}

}  // namespace host
