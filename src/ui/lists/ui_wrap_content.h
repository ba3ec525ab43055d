#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/graphics/sprite.h"
#include "host/gui/scroll_view.h"
#include "host/motion/tween.h"
#include "host/script/script_handles.h"
#include "ui/lists/ui_wrap_content_item.h"

/// Shows a script's list of any length in a scroll view, with items for the visible window only. Items are borrowed
/// from the object pool, and stand in lines of `maxPerLine` across the scroll axis. Main thread only.
///
/// The script's functions may change, clear or destroy the list; what they throw is logged. Whatever lays items out
/// throws `std::invalid_argument` for a grid that is none: no items to a line, or lines that take no room.
class UIWrapContent : public host::Component, public host::DragHandler {
 public:
  enum class Arrangement { Horizontal, Vertical };

  static void Describe(host::Type<UIWrapContent>& type);

  /// Takes the place of every other listener of the scroll view, and lays out the window from line 0.
  virtual void Init(int count);
  /// Gives back the items and the script's functions.
  virtual void Clear();
  virtual void ClearItems();

  /// Fills every item of the window anew.
  void RefreshAll(int count);
  void RefreshItem(int dataIndex);
  /// New items come with the next layout.
  void ChangePrefabPath(const std::optional<std::string>& path);

  /// An index out of range is ignored.
  void AddItem(int dataIndex);
  void DelItem(int dataIndex);
  /// Shows an entry going, and those after it closing up. It changes no data.
  void DoScaleAnimation(int dataIndex);

  /// Jumps to a line.
  void SetUpdateRectItem(int line) { Jump(line, OffsetOfLine(line)); }
  virtual void SetUpdateRectItem(int line, const host::Value& /*tab*/) { SetUpdateRectItem(line); }
  /// Glides there, with the scroll view disabled meanwhile.
  void SetUpdateRectItemWithAni(int line);

  /// Null when the index is outside the window.
  host::SceneObject* GetItemByItemIndex(int dataIndex) const;
  /// The first visible line; always 0 for a list with several items to a line.
  int GetCurrentNearestItemIndex() const { return maxPerLine == 1 ? curScrollPerLineIndex : 0; }
  virtual host::Vector3 getLocalPositionByIndex(int index) const;
  /// An item has been given its size. It matters only to a list of uneven items.
  virtual void UpdateItemSize(int /*index*/, host::Vector2 /*size*/) {}

  bool ClaimsDrags() const override { return false; }
  void OnBeginDrag(host::PointerEvent&) override { onBeginDrag.CallLogged(GetCurrentNearestItemIndex()); }
  void OnEndDrag(host::PointerEvent&) override { onEndDrag.CallLogged(GetCurrentNearestItemIndex()); }

  /// These two are called with an item's object and its data index.
  host::ScriptFunction onInitializeItem;
  host::ScriptFunction onRemoveItem;
  /// These four are called with `GetCurrentNearestItemIndex`; `onDrag` for every move, before the window follows.
  host::ScriptFunction onItemIndexChange;
  host::ScriptFunction onBeginDrag;
  host::ScriptFunction onEndDrag;
  host::ScriptFunction onDrag;

  host::Edges m_Padding;
  Arrangement arrangement = Arrangement::Horizontal;
  int maxPerLine = 1;
  float cellWidth = 200;
  float cellHeight = 200;
  float cellWidthSpace = 0;
  float cellHeightSpace = 0;
  /// The lines that are kept from the first visible one on, and the items that are kept before it.
  int viewCount = 5;
  int reserveItemCount = 0;
  /// Lets the list scroll on until only that many of its last cells show.
  int backItemCount = 0;
  /// Whether the list sets the content's length.
  bool isContentSizeAdapt = true;
  host::Ref<host::ScrollView> scrollRect;
  host::Ref<host::RectTransform> content;
  std::optional<std::string> prefabPath;
  int initCount = 0;
  bool showScrollableArrow = false;
  host::Ref<host::SceneObject> startArrowGo;
  host::Ref<host::SceneObject> endArrowGo;
  float startOrEndThresholdValue = 0.01f;
  /// Of a glide, in units a second.
  int defaultMoveSpeed = 450;

 protected:
  using Items = std::vector<host::Ref<UIWrapContentItem>>;

  void Update() override;
  void OnDestroy() override;

  virtual bool HasValidGrid() const { return maxPerLine >= 1 && (!ScrollAxis() || Step()[*ScrollAxis()] != 0); }
  virtual int getCurScrollPerLineIndex() const;
  virtual void setUpdateContentSize();

  /// Makes that line the first of the window: releases the items outside, and makes those that are missing.
  void setUpdateRectItem(int line);
  /// `offset` is how far the line lies from the start of the content.
  void Jump(int line, float offset);

  /// None for an unknown arrangement.
  std::optional<host::Axis> ScrollAxis() const;
  host::Vector2 Cell() const { return {cellWidth, cellHeight}; }
  host::Vector2 Gap() const { return {cellWidthSpace, cellHeightSpace}; }
  host::Vector2 Step() const { return Cell() + Gap(); }
  int DataCount() const { return dataCount; }
  const Items& LiveItems() const { return listItem; }

 private:
  void RequireGrid() const;
  void setDataCount(int count);
  std::int64_t FirstIndexOf(int line) const;
  float OffsetOfLine(int line) const { return ScrollAxis() ? Step()[*ScrollAxis()] * line : 0; }
  host::Vector2 ContentPositionAt(float offset) const;
  float getBackItemSize(host::Axis axis) const;

  void onValueChanged();
  void RefillWindow();
  void RefreshArrows();
  void SetDirty() const;

  UIWrapContentItem* FindItem(int dataIndex) const;
  void createItem(int dataIndex);
  void Release(host::Ref<UIWrapContentItem> item);
  void ReleaseAll();
  /// Adds `change` to the indices from `first` on.
  void Renumber(int first, int change);
  void ReleaseFunctions();
  void StopGlide();
  void StopRemoval();

  int dataCount = 0;
  int curScrollPerLineIndex = -1;
  Items listItem;
  /// Counts the layouts and the clearings, so that one can tell that a script's function has begun another.
  std::uint64_t layoutNumber = 0;
  std::shared_ptr<host::Tween> setUpdateRectTween;
  std::shared_ptr<host::Sequence> scaleAnimSequence;
  host::Ref<host::SceneObject> shrinkingItem;
  host::Ref<host::RectTransform> scrollRectTransform;
  /// The content is at least as long as the viewport.
  bool isFullView = false;
};
