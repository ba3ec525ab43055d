/*
 * Shows a long list through a small window of pooled items that are renumbered or exchanged as the
 * list scrolls or its data changes. A scroll move becomes a line number, and setUpdateRectItem
 * then releases the items outside that line's window and creates the missing ones; RefreshAll
 * instead keeps the items it has and gives them new indices. Script functions can run whenever an
 * item is filled or released, and may start another layout. Loops therefore walk over copies or
 * compare layoutNumber with the value they began with. Scrolling moves the window only after Init
 * has set scrollRectTransform, and Clear ends that.
 */
#include "ui/lists/ui_wrap_content.h"

#include <cmath>
#include <limits>
#include <ranges>

#include "host/base/type.h"
#include "host/gui/rebuild_queue.h"
#include "resources/facade/load_manager.h"
#include "ui/common/ui_extension.h"
#include "ui/common/ui_util.h"

using host::Ref;
using host::Vector2;
using ZephonEngine::LoadManager;
using ZephonEngine::UIExtension;

namespace {

constexpr float kRemovalSeconds = 0.2f;

void ShowArrow(const Ref<host::SceneObject>& arrow, bool shown) {
  if (arrow) UIExtension::SetUIActive(*arrow, shown);
}

// Pooled objects are used again, so both the scale and the fade of a removal must be undone.
void UndoShrinking(const Ref<host::SceneObject>& item) {
  if (!item) return;
  item->GetTransform().SetLocalScale(host::Vector3(1));
  Corvane::UIUtil::CanvasGroupAnimation(*item, 1, 0);
}

}  // namespace

void UIWrapContent::Describe(host::Type<UIWrapContent>& type) {
  type.Authored("m_Padding", &UIWrapContent::m_Padding);
  type.Authored("initCount", &UIWrapContent::initCount);
  type.Authored("defaultMoveSpeed", &UIWrapContent::defaultMoveSpeed);
  type.AuthoredField("arrangement", &UIWrapContent::arrangement);
  type.AuthoredField("maxPerLine", &UIWrapContent::maxPerLine);
  type.AuthoredField("cellWidth", &UIWrapContent::cellWidth);
  type.AuthoredField("cellHeight", &UIWrapContent::cellHeight);
  type.AuthoredField("cellWidthSpace", &UIWrapContent::cellWidthSpace);
  type.AuthoredField("cellHeightSpace", &UIWrapContent::cellHeightSpace);
  type.AuthoredField("viewCount", &UIWrapContent::viewCount);
  type.AuthoredField("reserveItemCount", &UIWrapContent::reserveItemCount);
  type.AuthoredField("backItemCount", &UIWrapContent::backItemCount);
  type.AuthoredField("isContentSizeAdapt", &UIWrapContent::isContentSizeAdapt);
  type.AuthoredField("scrollRect", &UIWrapContent::scrollRect);
  type.AuthoredField("content", &UIWrapContent::content);
  type.AuthoredField("prefabPath", &UIWrapContent::prefabPath);
  type.AuthoredField("showScrollableArrow", &UIWrapContent::showScrollableArrow);
  type.AuthoredField("startArrowGo", &UIWrapContent::startArrowGo);
  type.AuthoredField("endArrowGo", &UIWrapContent::endArrowGo);
  type.AuthoredField("startOrEndThresholdValue", &UIWrapContent::startOrEndThresholdValue);
  type.Field("onInitializeItem", &UIWrapContent::onInitializeItem);
  type.Field("onRemoveItem", &UIWrapContent::onRemoveItem);
  type.Field("onItemIndexChange", &UIWrapContent::onItemIndexChange);
  type.Field("onBeginDrag", &UIWrapContent::onBeginDrag);
  type.Field("onEndDrag", &UIWrapContent::onEndDrag);
  type.Field("onDrag", &UIWrapContent::onDrag);

  type.Method("Init", &UIWrapContent::Init);
  type.Method("Clear", &UIWrapContent::Clear);
  type.Method("ClearItems", &UIWrapContent::ClearItems);
  type.Method("RefreshAll", &UIWrapContent::RefreshAll);
  type.Method("RefreshItem", &UIWrapContent::RefreshItem);
  type.Method("ChangePrefabPath", &UIWrapContent::ChangePrefabPath);
  type.Method("AddItem", &UIWrapContent::AddItem);
  type.Method("DelItem", &UIWrapContent::DelItem);
  type.Method("DoScaleAnimation", &UIWrapContent::DoScaleAnimation);
  // Two overloads share this name, so each has to be picked by its parameter types.
  type.Method("SetUpdateRectItem", host::Overload<int>(&UIWrapContent::SetUpdateRectItem));
  type.Method("SetUpdateRectItem", host::Overload<int, const host::Value&>(&UIWrapContent::SetUpdateRectItem));
  type.Method("SetUpdateRectItemWithAni", &UIWrapContent::SetUpdateRectItemWithAni);
  type.Method("GetItemByItemIndex", &UIWrapContent::GetItemByItemIndex);
  type.Method("GetCurrentNearestItemIndex", &UIWrapContent::GetCurrentNearestItemIndex);
  type.Method("getLocalPositionByIndex", &UIWrapContent::getLocalPositionByIndex);
  type.Method("OnBeginDrag", &UIWrapContent::OnBeginDrag);
  type.Method("OnEndDrag", &UIWrapContent::OnEndDrag);
}

// The list is first laid out with initCount, and a negative count leaves it at that. Otherwise all
// items are released, so that each one in the window is created and filled anew for the real
// count.
void UIWrapContent::Init(int count) {
  if (!scrollRect || !content || !prefabPath) {
    return host::Log::Error(
        "Error:Please check:<{}>UIWrapContent's ScrollRect、Content、PrefabPath is Null in this object ....", Name());
  }
  RefreshAll(initCount);
  if (count < 0 || IsDestroyed()) return;
  ReleaseAll();
  setDataCount(count);
  // Clearing first keeps a repeated Init from handling each scroll move twice.
  scrollRect->ValueChanged.Clear();
  scrollRect->ValueChanged.Add(host::Guarded(this, [this](Vector2) { onValueChanged(); }));
  scrollRectTransform = scrollRect->FindRect();
  setUpdateRectItem(0);
  RefreshArrows();
}

// Forgetting scrollRectTransform first keeps scroll moves from laying out items during the
// clearing. The functions go last, so that onRemoveItem is still there while items are released.
// The arrows are forgotten too, and a later Init does without them unless they are set again.
void UIWrapContent::Clear() {
  scrollRectTransform = nullptr;
  startArrowGo = endArrowGo = nullptr;
  StopGlide();
  StopRemoval();
  ReleaseAll();
  ReleaseFunctions();
}

void UIWrapContent::ClearItems() { ReleaseAll(); }

void UIWrapContent::OnDestroy() {
  // Dropped before Clear, so that releasing the items of a dying list no longer reaches the
  // script.
  ReleaseFunctions();
  Clear();
}

// The order matters: the count sets the content's length, the position is then clamped to that
// length, and only then is the first line read from it. A negative count is taken as 0.
void UIWrapContent::RefreshAll(int count) {
  RequireGrid();
  setDataCount(std::max(count, 0));
  scrollRect->SetNormalizedPosition(glm::clamp(scrollRect->NormalizedPosition(), 0.0f, 1.0f));
  curScrollPerLineIndex = getCurScrollPerLineIndex();
  RefillWindow();
  if (IsDestroyed()) return;
  RefreshArrows();
  SetDirty();
}

void UIWrapContent::RefillWindow() {
  const std::uint64_t layout = ++layoutNumber;
  const std::int64_t first = FirstIndexOf(curScrollPerLineIndex);
  // Evaluated afresh at each use, since a script function may change the count. With 5 lines of 2
  // and 7 entries, a window from index 4 wants min(10, 3) = 3 items. Past the end the result is
  // negative, and every item is released.
  const auto wanted = [&] { return std::min(std::int64_t{viewCount} * maxPerLine, dataCount - first); };
  while (layout == layoutNumber && !listItem.empty() && std::ssize(listItem) > wanted()) Release(listItem.back());
  if (layout != layoutNumber) return;

  std::erase_if(listItem, [](const auto& item) { return !item; });
  // All indices are assigned before the first item is announced, so a function that looks up
  // another item finds the new numbering.
  for (int index = host::TruncateToInt(first); const auto& item : listItem) item->Assign(index++);
  for (const auto& item : Items(listItem)) {
    if (item) item->Announce();
  }
  // Ends as soon as a function has begun another layout, which has then filled the window itself.
  for (std::int64_t k = std::ssize(listItem); layout == layoutNumber && k < wanted(); ++k) createItem(first + k);
}

void UIWrapContent::RefreshItem(int dataIndex) {
  if (UIWrapContentItem* item = FindItem(dataIndex)) item->SetIndex(dataIndex);
}

void UIWrapContent::ChangePrefabPath(const std::optional<std::string>& path) {
  if (host::Change(prefabPath, path)) ReleaseAll();
}

// An index equal to the count appends. The last possible count is refused, as one more would
// overflow.
void UIWrapContent::AddItem(int dataIndex) {
  if (dataIndex < 0 || dataIndex > dataCount || dataCount == std::numeric_limits<int>::max()) return;
  RequireGrid();
  // Has to be found out before the count grows. If the last entry is on show, items from dataIndex
  // on move up by one and the gap is filled below: adding at 1 to items 0, 1, 2 gives 0, 2, 3, and
  // then a new item 1.
  const bool endIsLive = dataCount == 0 || FindItem(dataCount - 1);
  setDataCount(dataCount + 1);
  // Away from the end the items stay where they are, and show the entries that now have their indices.
  Renumber(dataIndex, endIsLive ? 1 : 0);
  if (endIsLive && content) setUpdateRectItem(getCurScrollPerLineIndex());
}

// Works in two passes: first every index is corrected, then the items are released or announced,
// so functions see only final indices. Deleting 2 from items 0 to 4 turns 3 and 4 into 2 and 3;
// the last call then creates a new 4 if there is such an entry.
void UIWrapContent::DelItem(int dataIndex) {
  if (dataIndex < 0 || dataIndex >= dataCount) return;
  RequireGrid();
  setDataCount(dataCount - 1);
  const Ref<UIWrapContentItem> gone = FindItem(dataIndex);
  if (gone) gone->Assign(UIWrapContentItem::kNoIndex);
  for (const auto& item : listItem) {
    if (item && item->Index() > dataIndex) item->Assign(item->Index() - 1);
  }
  for (const Items items = listItem; const auto& item : items | std::views::reverse) {
    // A function called for an earlier item may have destroyed this one or given it back.
    if (!item || !item->BelongsTo(*this)) continue;
    item->Index() < 0 ? Release(item) : item->Announce();
  }
  if (content) setUpdateRectItem(getCurScrollPerLineIndex());
}

// Announces every live item, not just the renumbered ones; with a change of 0 this refills the
// window in place.
void UIWrapContent::Renumber(int first, int change) {
  for (const auto& item : listItem) {
    if (item && item->Index() >= first) item->Assign(item->Index() + change);
  }
  for (const auto& item : Items(listItem)) {
    if (item) item->Announce();
  }
}

// All tweens start at time 0 and run together: the entry shrinks and fades while each later item
// moves to the height its predecessor has now. An item whose predecessor is not live stays put.
// The indices remain as they were, so the data still has to be changed with DelItem.
void UIWrapContent::DoScaleAnimation(int dataIndex) {
  StopRemoval();
  scaleAnimSequence = host::Sequence::Create();
  for (const auto& item : listItem) {
    if (!item || item->Index() < dataIndex) continue;
    host::Transform& transform = item->GetTransform();
    if (item->Index() == dataIndex) {
      shrinkingItem = item->Owner();
      scaleAnimSequence->Insert(0, host::Tween::Scale(transform, {}, kRemovalSeconds));
      scaleAnimSequence->Insert(0, Corvane::UIUtil::CanvasGroupAnimation(item->Owner(), 0, kRemovalSeconds));
    } else if (const UIWrapContentItem* before = FindItem(item->Index() - 1)) {
      scaleAnimSequence->Insert(0, host::Tween::MoveY(transform, before->GetTransform().Position().y, kRemovalSeconds));
    }
  }
  scaleAnimSequence->Completed.Add(host::Guarded(this, [this] {
    UndoShrinking(std::exchange(shrinkingItem, nullptr));
    setUpdateContentSize();
  }));
}

void UIWrapContent::StopRemoval() {
  // The member is emptied before the kill, so anything that calls back in here finds no sequence
  // to stop twice.
  if (const auto sequence = std::move(scaleAnimSequence)) sequence->Kill();
  // Or it would go back to the pool half faded.
  UndoShrinking(std::exchange(shrinkingItem, nullptr));
}

void UIWrapContent::Jump(int line, float offset) {
  RequireGrid();
  StopGlide();
  // This ends its drag and its momentum.
  scrollRect->SetEnabled(false);
  content->SetAnchoredPosition(ContentPositionAt(offset));
  setUpdateRectItem(line);
  // Tested again because filling the items may have run a script function that destroyed the view.
  if (scrollRect) scrollRect->SetEnabled(true);
}

void UIWrapContent::SetUpdateRectItemWithAni(int line) {
  using host::RectTransform;
  RequireGrid();
  StopGlide();
  scrollRect->SetEnabled(false);
  const Vector2 target = ContentPositionAt(OffsetOfLine(line));
  // The speed is an average, as the easing slows towards the end: 900 units at 450 a second take 2
  // seconds. A speed of 0 or less gives a duration of 0 instead of a division by zero.
  const float seconds =
      defaultMoveSpeed > 0 ? glm::distance(content->AnchoredPosition(), target) / defaultMoveSpeed : 0;
  setUpdateRectTween =
      host::Tween::To(*content, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, target, seconds);
  setUpdateRectTween->SetEase(host::Ease::OutQuint);
  setUpdateRectTween->Completed.Add(host::Guarded(this, &UIWrapContent::StopGlide));
  // The items of the target line are made at once, not as the glide passes them.
  setUpdateRectItem(line);
}

void UIWrapContent::StopGlide() {
  // The local pointer keeps the tween alive when its own completion calls this method. Without a
  // glide the method returns early, so it does not enable a view that was disabled for another
  // reason.
  const auto glide = std::move(setUpdateRectTween);
  if (!glide) return;
  glide->Kill();
  if (scrollRect) scrollRect->SetEnabled(true);
}

host::SceneObject* UIWrapContent::GetItemByItemIndex(int dataIndex) const {
  const UIWrapContentItem* const item = FindItem(dataIndex);
  return item ? &item->Owner() : nullptr;
}

host::Vector3 UIWrapContent::getLocalPositionByIndex(int index) const {
  if (!ScrollAxis()) return {};
  const int perLine = std::max(maxPerLine, 1);
  const float line = index / perLine, place = index % perLine;
  const Vector2 offset = Step() * (ScrollAxis() == host::kVertical ? Vector2(place, line) : Vector2(line, place));
  return {offset.x + m_Padding.left, -offset.y - m_Padding.top, 0};
}

int UIWrapContent::getCurScrollPerLineIndex() const {
  const auto axis = ScrollAxis();
  return axis ? host::TruncateToInt(std::abs(content->AnchoredPosition()[*axis]) / Step()[*axis]) : 0;
}

void UIWrapContent::setUpdateContentSize() {
  const auto axis = ScrollAxis();
  if (!isContentSizeAdapt || !axis || !content) return;
  // A part-filled line counts in full: 7 entries at 3 to a line make 3 lines, which with cells of
  // 200 and gaps of 10 are 3 * 200 + 2 * 10 = 620 long, plus padding.
  const double lines = std::ceil(static_cast<double>(dataCount) / std::max(maxPerLine, 1));
  content->SetSize(
      *axis, getBackItemSize(*axis) + Cell()[*axis] * lines + Gap()[*axis] * (lines - 1) + m_Padding.Total()[*axis]);
}

// With a parent 1000 long, cells of 200 and a backItemCount of 2, the content gets 600 more, so
// that at its end just two cells' length of the list remains in view.
float UIWrapContent::getBackItemSize(host::Axis axis) const {
  if (backItemCount <= 0) return 0;
  const host::RectTransform* const parent = content->ParentRect();
  return (parent ? parent->Size()[axis] : 0) - Cell()[axis] * backItemCount;
}

void UIWrapContent::setUpdateRectItem(int line) {
  if (line < 0 || IsDestroyed()) return;
  RequireGrid();
  const std::uint64_t layout = ++layoutNumber;
  curScrollPerLineIndex = line;
  const std::int64_t first = FirstIndexOf(line), end = (std::int64_t{line} + viewCount) * maxPerLine;

  const auto outside = [&](const auto& item) { return !item || item->Index() < first || item->Index() >= end; };
  while (layout == layoutNumber) {
    // The search starts over after each release, because releasing changes the list and may run a
    // script function.
    const auto last = std::find_if(listItem.rbegin(), listItem.rend(), outside);
    if (last == listItem.rend()) break;
    Release(*last);
  }
  for (std::int64_t i = first; layout == layoutNumber && i < end && i < dataCount; ++i) {
    // Items already in the window are kept and not filled again.
    if (!FindItem(i)) createItem(i);
  }
}

void UIWrapContent::onValueChanged() {
  onDrag.CallLogged(GetCurrentNearestItemIndex());
  // A list that has been cleared stays empty until its next `Init`.
  if (!scrollRectTransform) return;
  RequireGrid();
  const int line = getCurScrollPerLineIndex();
  // Moves within a line change nothing, so the window is laid out only when another line becomes
  // the first.
  if (line == curScrollPerLineIndex) return;
  setUpdateRectItem(line);
  onItemIndexChange.CallLogged(GetCurrentNearestItemIndex());
}

// With a threshold of 0.01, both arrows show at position 0.5, and only the end arrow at 0.
void UIWrapContent::Update() {
  if (!isFullView || !showScrollableArrow || !scrollRect || !ScrollAxis()) return;
  const float position = scrollRect->NormalizedPosition()[*ScrollAxis()];
  ShowArrow(startArrowGo, position >= startOrEndThresholdValue);
  ShowArrow(endArrowGo, position <= 1 - startOrEndThresholdValue);
}

// Update does nothing for a list that fits its viewport or shows no arrows, so they have to be
// hidden here.
void UIWrapContent::RefreshArrows() {
  const auto axis = ScrollAxis();
  isFullView = axis && scrollRect && content && scrollRect->Viewport().Size()[*axis] <= content->Size()[*axis];
  if (showScrollableArrow && isFullView) return;
  ShowArrow(startArrowGo, false);
  ShowArrow(endArrowGo, false);
}

void UIWrapContent::SetDirty() const {
  // Before Init has stored the transform there is nothing to mark, as in the first RefreshAll that
  // Init makes.
  if (scrollRectTransform && UIExtension::IsUIActive(Owner())) host::RebuildQueue::MarkLayout(*scrollRectTransform);
}

void UIWrapContent::RequireGrid() const {
  if (!scrollRect || !content)
    throw std::invalid_argument(fmt::format("the list '{}' lacks its scroll view or its content", Name()));
  if (!HasValidGrid())
    throw std::invalid_argument(
        fmt::format("the list '{}' needs a maxPerLine of 1 or more and a cell step other than 0", Name()));
}

void UIWrapContent::setDataCount(int count) {
  // An unchanged count leaves the content's length as it is, even if cell sizes have changed.
  if (host::Change(dataCount, count)) setUpdateContentSize();
}

std::int64_t UIWrapContent::FirstIndexOf(int line) const {
  return std::max<std::int64_t>(0, std::int64_t{line} * maxPerLine - reserveItemCount);
}

std::optional<host::Axis> UIWrapContent::ScrollAxis() const {
  if (arrangement == Arrangement::Horizontal) return host::kHorizontal;
  if (arrangement == Arrangement::Vertical) return host::kVertical;
  return std::nullopt;
}

// Scrolling on moves the content up or to the left: an offset of 630 gives y 630 in a vertical
// list and x -630 in a horizontal one.
Vector2 UIWrapContent::ContentPositionAt(float offset) const {
  if (!ScrollAxis()) return content->AnchoredPosition();
  return ScrollAxis() == host::kVertical ? Vector2(0, offset) : Vector2(-offset, 0);
}

UIWrapContentItem* UIWrapContent::FindItem(int dataIndex) const {
  const auto found =
      std::ranges::find_if(listItem, [&](const auto& item) { return item && item->Index() == dataIndex; });
  return found == listItem.end() ? nullptr : found->Get();
}

void UIWrapContent::createItem(int dataIndex) {
  if (!prefabPath || !content) return host::Log::Error("Error。UIWrapContent addChild(path = null  || parent = null)");
  host::SceneObject* const object = LoadManager::Instance().GetGameObject(*prefabPath, content.Get());
  if (!object) return;
  object->SetLayer(content->Owner().Layer());
  auto& item = object->GetOrAddComponent<UIWrapContentItem>();
  item.SetWarpContent(this);
  // The item joins the list and knows its owner before it is filled, so a script function called
  // by that can already find or release it. Filling comes last, since nothing here may rely on the
  // item afterwards.
  listItem.emplace_back(item);
  item.SetSize(Cell());
  item.SetIndex(dataIndex);
}

// The reference is taken by value: callers pass an element of listItem, which the erase below
// would otherwise destroy or overwrite while it is still needed.
void UIWrapContent::Release(Ref<UIWrapContentItem> item) {
  std::erase(listItem, item);
  if (item && shrinkingItem == &item->Owner()) StopRemoval();
  if (item) item->SetIndex(UIWrapContentItem::kNoIndex);
  // Tested again, as onRemoveItem may have destroyed the object. The owner is cut off only after
  // that call.
  if (!item) return;
  item->SetWarpContent(nullptr);
  if (LoadManager* loader = LoadManager::Existing()) loader->ReleaseGameObject(item->Owner());
}

void UIWrapContent::ReleaseAll() {
  // The new number stops any layout loop that is under way further up the call stack. The list is
  // emptied before the first release, so functions called meanwhile find no items in it.
  ++layoutNumber;
  for (const auto& item : std::exchange(listItem, {})) Release(item);
}

void UIWrapContent::ReleaseFunctions() {
  for (auto* function : {&onInitializeItem, &onRemoveItem, &onItemIndexChange, &onBeginDrag, &onEndDrag, &onDrag})
    function->Reset();
}
