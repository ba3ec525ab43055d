#pragma once

#include "host/gui/scroll_view.h"
#include "ui/lists/script_event.h"

/// The scroll view of a centring strip. In place of momentum, it eases its content to the position that the
/// `ScrollRectCenterProxy` beside it has chosen. Main thread only.
class ScrollRectCenter final : public host::ScrollView {
  void Awake() override;
  void LateUpdate() override;

  host::Vector3 currentVelocity;
};

/// Selects the item of a strip that is nearest to a fixed point, and shows the others smaller. The items are the
/// children of the view's content, and what is scaled is each one's first child. Main thread only.
class ScrollRectCenterProxy final : public host::Component, public host::DragHandler {
 public:
  static void Describe(host::Type<ScrollRectCenterProxy>& type);

  /// Calls the function, and then wires the two events. Call it once.
  void InitComponent(const host::ScriptFunction& luaFunc);
  /// Takes effect at the end of the frame, whatever `index_limit` is.
  void SetItemCenterByIndex(int index) { StartRoutine(CenterAtEndOfFrame(index)); }

  void OnCenter(int index);
  void OnUpdateHorizontal() { onUpdateItems.Raise(); }
  void OnUpdateVertical() { onUpdateItems.Raise(); }
  void M_OnUpdateItems();
  /// With `isChangePos` the centre item shrinks to nothing, and any other stays a little short of `scaleFactor`.
  void ChangeItems(int index, bool isChangePos, float scaleFactor);

  void OnDrag(host::PointerEvent&) override;
  void OnEndDrag(host::PointerEvent&) override;
  void OnDestroy() override { onUpdateForCenterIndex.Reset(); }

  host::Ref<host::Transform> centerTransform;
  ScriptEvent<int> onCenterItem;
  ScriptEvent<> onUpdateItems;
  /// Is called with the centre item's number, counting from 1.
  host::ScriptFunction onUpdateForCenterIndex;
  int layoutGroupSpacing = 0;
  int index_center = 0;
  /// The last item that a drag can select.
  int index_limit = 0;
  bool isDrag = false;
  /// The content's local position along the strip.
  float targetPosition = 0;

 private:
  void Start() override { scrollRect()->SetMovement(host::ScrollMovement::Elastic); }

  host::Ref<ScrollRectCenter> scrollRect() const { return Owner().GetComponent<ScrollRectCenter>(); }
  int ItemCount() const;
  /// Null when there is none.
  host::RectTransform* ItemAt(int index) const;

  int CalculateCenterItemIndex() const;
  void SetCenter(int index);
  void OnUpdateContentPosition();
  host::Routine UpdateItemsAtEndOfFrame();
  host::Routine CenterAtEndOfFrame(int index);
};
