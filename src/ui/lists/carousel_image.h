#pragma once

#include <optional>
#include <vector>

#include "host/gui/selectable.h"
#include "ui/lists/script_event.h"

/// An endless strip of equal cells, which are its children. It wraps them round, snaps to the nearest after a drag and
/// can advance by itself. One that is no longer than its own rectangle stands still. Main thread only.
class CarouselImage final : public host::UIComponent, public host::DragHandler {
 public:
  enum class AxisType { Horizontal, Vertical };
  /// What an automatic advance adds to the index.
  enum class LoopDirType { RightOrUp = -1, LeftOrDown = 1 };

  static void Describe(host::Type<CarouselImage>& type);

  /// Of the cell at its origin.
  int CurrentIndex() const { return m_index; }
  int CellCount() const { return GetTransform().ChildCount(); }

  /// Lines the cells up from its origin, and stops any snap.
  void resizeChildren();
  void AddChild(host::Ref<host::Transform> cell);
  /// Ignored during a snap. The index may lie outside the cells: the strip wraps.
  void MoveToIndex(int ind);

  bool EnsureListCanAdjust() { return !m_Dragging && ContentIsLongerThanRect(); }
  bool ContentIsLongerThanRect();
  /// -1 when a gap opens before the first cell, 1 when one opens after the last, and otherwise 0.
  int GetBoundaryState() const;
  /// The position of the cell nearest to its origin.
  host::Vector2 CalcCorrectDeltaPos() const;
  void OnChangeIndex(int index);

  void OnBeginDrag(host::PointerEvent& data) override;
  void OnDrag(host::PointerEvent& data) override;
  void OnEndDrag(host::PointerEvent& data) override;

  host::Vector2 mCellSize;
  host::Vector2 mSpacing;
  AxisType MMoveAxisType = AxisType::Horizontal;
  LoopDirType mLoopDirType = LoopDirType::LeftOrDown;
  /// The frames that a snap takes, whatever their length; at least one.
  int mTweenStepNum = 150;
  bool mAutoLoop = false;
  bool mDrag = false;
  float mLoopSpaceTime = 1;
  /// These two get the index in the frame after a snap's last step.
  ScriptEvent<int> mOnIndexChange;
  host::ScriptFunction onChangeIndexForLua;

 private:
  struct Snap {
    /// The whole of what it takes off the cells' positions.
    host::Vector2 offset;
    int stepsDone = 0;
  };

  void OnEnable() override;
  void OnDisable() override { mOnIndexChange.Remove(reporting); }
  void Update() override;

  host::Axis MoveAxis() const { return MMoveAxisType == AxisType::Horizontal ? host::kHorizontal : host::kVertical; }
  /// The part of `delta` that runs along the strip.
  host::Vector2 CalculateOffset(host::Vector2 delta) const;
  host::Vector2 Step() const { return CalculateOffset(mCellSize + mSpacing); }
  std::optional<host::Vector2> DragPoint(const host::PointerEvent& data) const;

  void LoopCell(int dir);
  void TweenToCorrect(host::Vector2 delta);
  /// False when the snap has ended with this call.
  bool StepSnap();
  void StepAutoLoop();
  void ReadIndex();

  /// The cell whose index is 0.
  host::Ref<host::Transform> header;
  std::vector<host::AuthoredCall> authoredOnIndexChange;
  host::Subscription reporting = host::Subscription::None;
  int m_index = 0;
  bool m_Dragging = false;
  host::Vector2 m_PrePos;
  std::optional<Snap> snap;
  bool contentCheckCache = true;
  float currTimeDelta = 0;
};
