/*
 * Keeps a strip's chosen item at a fixed point by easing the content towards one number, the
 * proxy's targetPosition. Drags and SetItemCenterByIndex choose the item in the proxy, which turns
 * its index into that position; the view reads it in LateUpdate. While the content is away from
 * it, the view raises the proxy's update event each frame, which scales the items again. The
 * isDrag flag leaves the content to the pointer, so the position has to be set before the flag is
 * cleared.
 */
#include "ui/lists/scroll_rect_center.h"

#include "host/base/game_time.h"
#include "host/base/smoothing.h"
#include "host/base/type.h"
#include "host/gui/layout_group.h"
#include "host/motion/tween.h"

using host::Vector3;

namespace {

constexpr float kNearEnough = 1;
constexpr float kSmoothSeconds = 0.05f;
constexpr float kSideScale = 0.75f;
constexpr float kScaleShortfall = 0.1f;
constexpr float kScaleSeconds = 0.3f;

}  // namespace

// The origin agrees with the initial targetPosition of 0, so a strip starts at rest.
void ScrollRectCenter::Awake() {
  if (Content()) Content()->SetLocalPosition({});
}

void ScrollRectCenter::LateUpdate() {
  const host::Ref<ScrollRectCenterProxy> proxy = Owner().GetComponent<ScrollRectCenterProxy>();
  for (const host::Axis axis : host::kAxes) {
    if (!proxy || !Content() || !Scrolls(axis)) continue;
    // Within one unit the strip counts as settled, and the whole method ends: items are no longer
    // rescaled and the content is no longer moved. With a target of -450, a position of -449.2
    // stays as it is.
    if (std::abs(Content()->LocalPosition()[axis] - proxy->targetPosition) <= kNearEnough) return;
    axis == host::kHorizontal ? proxy->OnUpdateHorizontal() : proxy->OnUpdateVertical();
  }
  // Dragging stops only the easing. The loop above has already raised the update event, so items
  // are rescaled under the finger too.
  if (!proxy || !Content() || proxy->isDrag) return;

  for (const host::Axis axis : host::kAxes) {
    if (!Scrolls(axis)) continue;
    const Vector3 position = Content()->LocalPosition();
    // Only the scrolled axis gets a new target; the other keeps its position and z goes to 0.
    // Unscaled time keeps the strip moving when game time is slowed or paused.
    Vector3 target(position.x, position.y, 0);
    target[axis] = proxy->targetPosition;
    Content()->SetLocalPosition(
        host::SmoothDamp(position, target, currentVelocity, kSmoothSeconds, host::Time::UnscaledDeltaTime()));
  }
}

void ScrollRectCenterProxy::Describe(host::Type<ScrollRectCenterProxy>& type) {
  type.AuthoredField("centerTransform", &ScrollRectCenterProxy::centerTransform);
  type.AuthoredField("layoutGroupSpacing", &ScrollRectCenterProxy::layoutGroupSpacing);
  type.AuthoredField("index_center", &ScrollRectCenterProxy::index_center);
  type.AuthoredField("index_limit", &ScrollRectCenterProxy::index_limit);
  type.Field("isDrag", &ScrollRectCenterProxy::isDrag);
  type.Field("targetPosition", &ScrollRectCenterProxy::targetPosition);
  type.Field("onUpdateForCenterIndex", &ScrollRectCenterProxy::onUpdateForCenterIndex);
  // As a property, the event lets a script replace its own function without removing the handlers
  // that InitComponent adds.
  DescribeEvent(type, "onCenterItem", &ScrollRectCenterProxy::onCenterItem);
  DescribeEvent(type, "onUpdateItems", &ScrollRectCenterProxy::onUpdateItems);
  type.Method("InitComponent", &ScrollRectCenterProxy::InitComponent);
  type.Method("SetItemCenterByIndex", &ScrollRectCenterProxy::SetItemCenterByIndex);
  type.Method("OnCenter", &ScrollRectCenterProxy::OnCenter);
  type.Method("OnUpdateHorizontal", &ScrollRectCenterProxy::OnUpdateHorizontal);
  type.Method("OnUpdateVertical", &ScrollRectCenterProxy::OnUpdateVertical);
  type.Method("M_OnUpdateItems", &ScrollRectCenterProxy::M_OnUpdateItems);
  type.Method("ChangeItems", &ScrollRectCenterProxy::ChangeItems);
  type.Method("OnDrag", &ScrollRectCenterProxy::OnDrag);
  type.Method("OnEndDrag", &ScrollRectCenterProxy::OnEndDrag);
  type.Method("OnDestroy", &ScrollRectCenterProxy::OnDestroy);
}

// Each call adds both handlers again, so after a second one every event would be handled twice.
// The first scaling waits for the end of the frame, and so covers items that are added until then.
void ScrollRectCenterProxy::InitComponent(const host::ScriptFunction& luaFunc) {
  luaFunc.Call();
  onCenterItem.Add([this](int index) { OnCenter(index); });
  onUpdateItems.Add([this] { M_OnUpdateItems(); });
  StartRoutine(UpdateItemsAtEndOfFrame());
}

void ScrollRectCenterProxy::OnCenter(int index) {
  const double number = index + 1.0;
  host::Log::Info("current center item index is ： <color=red>{0}</color>", number);
  onUpdateForCenterIndex.CallLogged(number);
}

void ScrollRectCenterProxy::M_OnUpdateItems() {
  if (index_center >= index_limit)
    host::Log::Info("index center is {0} , index limit is {1}", index_center, index_limit);
  for (int i = 0, count = ItemCount(); i < count; ++i) ChangeItems(i, false, i == index_center ? 1 : kSideScale);
}

// The scale restarts from 0.75 on every call, then runs to its goal in 0.3 seconds. With
// isChangePos and a factor of 0.75, the centre item goes to 0 and the others to 0.65. An item
// without a child is skipped.
void ScrollRectCenterProxy::ChangeItems(int index, bool isChangePos, float scaleFactor) {
  const host::RectTransform* const item = ItemAt(index);
  host::Transform* const visual = item ? item->Children().First() : nullptr;
  if (!visual) return;
  if (isChangePos) scaleFactor = index == index_center ? 0 : scaleFactor - kScaleShortfall;
  visual->SetLocalScale(Vector3(kSideScale));
  host::Tween::Scale(*visual, Vector3(scaleFactor), kScaleSeconds);
}

void ScrollRectCenterProxy::OnDrag(host::PointerEvent&) {
  SetCenter(CalculateCenterItemIndex());
  isDrag = true;
}

// Unlike OnDrag, this also moves the target, and does so before clearing isDrag, so that the next
// easing heads for the item just selected and not for the previous one.
void ScrollRectCenterProxy::OnEndDrag(host::PointerEvent&) {
  SetCenter(CalculateCenterItemIndex());
  OnUpdateContentPosition();
  isDrag = false;
}

int ScrollRectCenterProxy::ItemCount() const {
  return scrollRect() && scrollRect()->Content() ? scrollRect()->Content()->ChildCount() : 0;
}

// A non-null result also proves that the scroll view and its content exist, which lets callers use
// scrollRect() without a test of their own.
host::RectTransform* ScrollRectCenterProxy::ItemAt(int index) const {
  return index >= 0 && index < ItemCount() ? host::RectTransform::Of(&scrollRect()->Content()->GetChild(index))
                                           : nullptr;
}

// Without a centre point or items, the present selection is returned, so nothing changes.
int ScrollRectCenterProxy::CalculateCenterItemIndex() const {
  if (!centerTransform) host::Log::Error("centerTransform is null");
  const host::RectTransform* const first = ItemAt(0);
  if (!centerTransform || !first) return index_center;

  // The point is shifted by half the first item's size, converted to world units, because items
  // are compared by their positions. For a point at x 500 and items 200 wide, the mark is 400;
  // items at 0, 220 and 440 are 400, 180 and 40 away, so index 2 wins, or 1 if index_limit is 1.
  // On a tie the lower index stays.
  const Vector3 center =
      centerTransform->Position() - host::MultiplyVector(first->LocalToWorld(), {first->Size(), 0}) / 2.0f;
  int nearest = 0;
  for (const host::Axis axis : host::kAxes) {
    if (!scrollRect()->Scrolls(axis)) continue;
    float least = std::abs(center[axis] - first->Position()[axis]);
    for (int i = 0; const host::Transform& item : first->Parent()->Children()) {
      if (const float distance = std::abs(center[axis] - item.Position()[axis]); distance < least) {
        least = distance;
        nearest = i;
      }
      ++i;
    }
  }
  return std::min(nearest, index_limit);
}

// Listeners hear of a real change only; dragging within reach of the same item raises nothing.
void ScrollRectCenterProxy::SetCenter(int index) {
  if (host::Change(index_center, index)) onCenterItem.Raise(index);
}

// For index 2, items 200 wide, a spacing of 20 and a left padding of 10, the target is -(220 * 2 +
// 10) = -450. A vertical strip gets the positive sum, with the top padding. An index without an
// item leaves the target alone.
void ScrollRectCenterProxy::OnUpdateContentPosition() {
  const host::RectTransform* const item = ItemAt(index_center);
  if (!item) return;
  const auto* const layoutGroup = item->Parent()->Owner().GetComponent<host::LayoutGroup>();
  const host::Edges margins = layoutGroup ? layoutGroup->Padding() : host::Edges();
  // The centre item's size stands for that of every item before it.
  const host::Vector2 before = (item->Size() + host::Vector2(layoutGroupSpacing)) * static_cast<float>(index_center);
  if (scrollRect()->Scrolls(host::kHorizontal)) {
    targetPosition = -(before.x + margins.left);
  } else if (scrollRect()->Scrolls(host::kVertical)) {
    targetPosition = before.y + margins.top;
  }
}

host::Routine ScrollRectCenterProxy::UpdateItemsAtEndOfFrame() {
  co_yield host::EndOfFrame{};
  M_OnUpdateItems();
}

// The index is not limited here: one without an item still becomes the centre index, but the
// target stays. Clearing isDrag lets the easing start even if a drag was under way.
host::Routine ScrollRectCenterProxy::CenterAtEndOfFrame(int index) {
  co_yield host::EndOfFrame{};
  SetCenter(index);
  OnUpdateContentPosition();
  isDrag = false;
}
