#pragma once

#include <map>

#include "ui/lists/ui_wrap_content.h"

/// A recycling list of items of different lengths, one to a line. The script sizes an item as it fills it, and the list
/// remembers that size; one that it has never seen counts as the cell size. Main thread only.
class UIWrapContentExtension final : public UIWrapContent {
 public:
  using UIWrapContent::SetUpdateRectItem;

  static void Describe(host::Type<UIWrapContentExtension>& type);

  /// It keeps the recorded sizes: clear the list before giving it other data.
  void Init(int count) override;
  void Clear() override;
  void ClearItems() override;

  // Each records a size, and then fits the content, places the items, or both.
  void UpdateItemSize(int index, host::Vector2 size) override;
  void UpdateContentSize(int index, host::Vector2 size);
  void UpdateItemSizeAndPosition(int index, host::Vector2 size);
  /// Takes the sizes of the live items anew from their texts.
  void Refresh();

  /// Shows every entry on the way once, to learn its size.
  void SetUpdateRectItem(int line, const host::Value& tab) override;
  host::Vector3 getLocalPositionByIndex(int index) const override;

  /// A normal list stops at its ends. Any other can be pulled past its top, where its view holds it and reports that.
  bool IsNormal() const { return isNormal; }
  void SetIsNormal(bool value);
  void ScrollStop() { onScrollStop.CallLogged(); }
  /// Lets go of a list that is held, and has it stop at the next pull.
  void ResumeScroll();

  host::ScriptFunction onScrollStop;

 private:
  bool HasValidGrid() const override { return maxPerLine >= 1; }
  int getCurScrollPerLineIndex() const override;
  void setUpdateContentSize() override;

  void SetIsElastic(bool value);
  void ArmStop(bool armed) const;
  /// The length of the entries before that one, each with its gap.
  float OffsetOf(std::int64_t index) const;
  void PlaceItems() const;

  bool isNormal = true;
  bool isElastic = true;
  std::map<int, host::Vector2> itemSize;
};

/// The scroll view of such a list: it holds an upright list that has been pulled past its top. Main thread only.
class ScrollRectExtension final : public host::ScrollView {
 public:
  static void Describe(host::Type<ScrollRectExtension>& type);

  void OnDrag(host::PointerEvent& data) override;

  host::Ref<UIWrapContentExtension> uIWrapContentExtension;
  /// The content's anchored y below which it is held.
  float stopDis = -50;
  /// The stop is armed.
  bool scrollStop = false;
  /// The stop has been reported. Only the scripts clear this.
  bool callScrollStop = false;

 private:
  void SetContentPosition(host::Vector2 position) override;
  void LateUpdate() override;
};
