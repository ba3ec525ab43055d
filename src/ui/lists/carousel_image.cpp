/*
 * Moves the children of a strip so that it seems endless. Each frame Update measures the strip,
 * wraps at most one cell to the other end, advances a snap or the timer, and reads the index back
 * from the position of the header cell. A drag shifts the cells at once, whereas its end and
 * MoveToIndex leave a Snap for Update to carry out. The order of the children must follow their
 * positions, as wrapping, the gap test and the search for the nearest cell rely on it.
 */
#include "ui/lists/carousel_image.h"

#include <limits>

#include "host/base/game_time.h"
#include "host/base/type.h"

using host::Transform;
using host::Vector2;

namespace {

constexpr int kBottomLeft = 0;
constexpr int kTopRight = 2;

host::Vector3 WorldCorner(Transform& transform, int corner) {
  const auto* const rect = host::RectTransform::Of(&transform);
  // A plain transform has no corners, so its position serves for both.
  return rect ? rect->WorldCorners()[corner] : transform.Position();
}

}  // namespace

void CarouselImage::Describe(host::Type<CarouselImage>& type) {
  type.AuthoredField("mCellSize", &CarouselImage::mCellSize);
  type.AuthoredField("mSpacing", &CarouselImage::mSpacing);
  type.AuthoredField("MMoveAxisType", &CarouselImage::MMoveAxisType);
  type.AuthoredField("mLoopDirType", &CarouselImage::mLoopDirType);
  type.AuthoredField("mTweenStepNum", &CarouselImage::mTweenStepNum);
  type.AuthoredField("mAutoLoop", &CarouselImage::mAutoLoop);
  type.AuthoredField("mDrag", &CarouselImage::mDrag);
  type.AuthoredField("mLoopSpaceTime", &CarouselImage::mLoopSpaceTime);
  type.Authored("mOnIndexChange", &CarouselImage::authoredOnIndexChange);
  // The authored calls and the script event share this name but live in separate members. StepSnap
  // invokes the authored ones first.
  DescribeEvent(type, "mOnIndexChange", &CarouselImage::mOnIndexChange);
  type.Field("onChangeIndexForLua", &CarouselImage::onChangeIndexForLua);
  type.Property("CurrentIndex", &CarouselImage::CurrentIndex);
  type.Property("CellCount", &CarouselImage::CellCount);
  type.Method("resizeChildren", &CarouselImage::resizeChildren);
  type.Method("AddChild", &CarouselImage::AddChild);
  type.Method("MoveToIndex", &CarouselImage::MoveToIndex);
  type.Method("EnsureListCanAdjust", &CarouselImage::EnsureListCanAdjust);
  type.Method("ContentIsLongerThanRect", &CarouselImage::ContentIsLongerThanRect);
  type.Method("GetBoundaryState", &CarouselImage::GetBoundaryState);
  type.Method("CalcCorrectDeltaPos", &CarouselImage::CalcCorrectDeltaPos);
  type.Method("OnChangeIndex", &CarouselImage::OnChangeIndex);
  type.Method("OnBeginDrag", &CarouselImage::OnBeginDrag);
  type.Method("OnDrag", &CarouselImage::OnDrag);
  type.Method("OnEndDrag", &CarouselImage::OnEndDrag);
  // Scripts may call these, and there is nothing for them to do.
  for (const char* name : {"OnInitializePotentialDrag", "Rebuild", "LayoutComplete", "GraphicUpdateComplete"}) {
    type.Method(name, [](CarouselImage&, host::RestArguments) {});
  }
}

void CarouselImage::resizeChildren() {
  // Chosen only while there is none, so that index 0 stays with the same cell when the strip is
  // laid out again after wrapping.
  if (!header) header = GetTransform().Children().First();
  for (float i = 0; Transform & cell : GetTransform().Children()) {
    if (auto* rect = host::RectTransform::Of(&cell)) rect->SetSize(mCellSize);
    cell.SetLocalPosition({Step() * i++, 0});
  }
  snap.reset();
}

void CarouselImage::AddChild(host::Ref<Transform> cell) {
  if (!cell) return;
  cell->SetParent(&GetTransform(), host::Keep::Local);
  cell->SetAsLastSibling();
  // The count already includes the new cell, so 1 means that the strip was empty.
  if (CellCount() == 1) header = cell;
  resizeChildren();
}

void CarouselImage::MoveToIndex(int ind) {
  // The offset includes what the nearest cell is off by, so the strip lands exactly on a cell.
  // From index 1 to 3 with a step of 100 and a cell resting at the origin, it is 200, and the
  // cells move by -200.
  if (!snap && ind != m_index) snap = Snap{CalcCorrectDeltaPos() + Step() * (static_cast<float>(ind) - m_index)};
}

bool CarouselImage::ContentIsLongerThanRect() {
  const host::Axis axis = MoveAxis();
  // There is one gap fewer than there are cells: four of 100 with a spacing of 10 make 4 * 110 -
  // 10 = 430. The drag handlers use the stored answer.
  contentCheckCache = CellCount() > 0 && Step()[axis] * CellCount() - mSpacing[axis] > LocalRect().Size()[axis];
  return contentCheckCache;
}

int CarouselImage::GetBoundaryState() const {
  if (CellCount() == 0) return 0;
  const host::Axis axis = MoveAxis();
  Transform& view = GetTransform();
  // A first cell exactly flush with the view counts as a gap already, whereas the far end needs a
  // real one. This end is tested first and wins if both are open.
  if (WorldCorner(view.GetChild(0), kBottomLeft)[axis] >= WorldCorner(view, kBottomLeft)[axis]) return -1;
  return WorldCorner(view.GetChild(CellCount() - 1), kTopRight)[axis] < WorldCorner(view, kTopRight)[axis] ? 1 : 0;
}

Vector2 CarouselImage::CalcCorrectDeltaPos() const {
  Vector2 nearest;
  float least = std::numeric_limits<float>::max();
  for (const Transform& cell : GetTransform().Children()) {
    const Vector2 position = cell.LocalPosition();
    const float distance = std::abs(position.x) + std::abs(position.y);
    // Along the ordered strip the distance falls and then rises, so no later cell can be nearer.
    // Of two equally near, the later one is taken.
    if (distance > least) break;
    least = distance;
    nearest = position;
  }
  return nearest;
}

void CarouselImage::OnChangeIndex(int index) {
  host::Log::Info("[CS Code] CarouselImage OnChangeIndx: {}", index);
  if (!onChangeIndexForLua) return host::Log::Error("onChangeIndexForLua is not found !!!!!!!!");
  onChangeIndexForLua.CallLogged(index);
}

void CarouselImage::OnBeginDrag(host::PointerEvent& data) {
  const std::optional<Vector2> point = DragPoint(data);
  if (!point) return;
  m_Dragging = true;
  m_PrePos = *point;
}

void CarouselImage::OnDrag(host::PointerEvent& data) {
  const std::optional<Vector2> point = DragPoint(data);
  if (!point) return;
  // A drag takes over from a running snap, which would otherwise go on pulling the cells away from
  // the pointer.
  snap.reset();
  TweenToCorrect(CalculateOffset(*point - std::exchange(m_PrePos, *point)));
}

void CarouselImage::OnEndDrag(host::PointerEvent&) {
  m_Dragging = false;
  if (mDrag && contentCheckCache) snap = Snap{CalcCorrectDeltaPos()};
}

void CarouselImage::OnEnable() {
  // OnDisable removes this subscription, so enabling again does not report an index twice.
  reporting = mOnIndexChange.Add([this](int index) { OnChangeIndex(index); });
  // The end of a drag does not reach a component that is disabled meanwhile.
  m_Dragging = false;
  resizeChildren();
}

void CarouselImage::Update() {
  if (!ContentIsLongerThanRect()) return;
  LoopCell(GetBoundaryState());
  // In the frame that ends a snap, neither the timer nor the index moves on.
  if (snap && !m_Dragging && !StepSnap()) return;
  if (mAutoLoop && !snap && !m_Dragging) StepAutoLoop();
  ReadIndex();
}

Vector2 CarouselImage::CalculateOffset(Vector2 delta) const {
  return MoveAxis() == host::kHorizontal ? Vector2(delta.x, 0) : Vector2(0, delta.y);
}

std::optional<Vector2> CarouselImage::DragPoint(const host::PointerEvent& data) const {
  if (!mDrag || !contentCheckCache || !IsActiveAndEnabled()) return std::nullopt;
  return GetRect().ScreenToLocal(data.position, data.press_camera.Get());
}

void CarouselImage::LoopCell(int dir) {
  if (dir == 0) return;
  Transform& first = GetTransform().GetChild(0);
  Transform& last = GetTransform().GetChild(CellCount() - 1);
  if (dir == 1) {
    // The place comes from the neighbour's current position, so it holds in the middle of a drag
    // or snap. The sibling order has to change with it.
    first.SetLocalPosition({Vector2(last.LocalPosition()) + Step(), 0});
    first.SetAsLastSibling();
  } else {
    last.SetLocalPosition({Vector2(first.LocalPosition()) - Step(), 0});
    last.SetAsFirstSibling();
  }
}

void CarouselImage::TweenToCorrect(Vector2 delta) {
  for (Transform& cell : GetTransform().Children())
    cell.SetLocalPosition(cell.LocalPosition() + host::Vector3(delta, 0));
}

bool CarouselImage::StepSnap() {
  const int steps = std::max(mTweenStepNum, 1);
  if (snap->stepsDone < steps) {
    // Equal shares: an offset of 300 over 150 steps moves the cells by 2 a frame.
    TweenToCorrect(-snap->offset / static_cast<float>(steps));
    ++snap->stepsDone;
    return true;
  }
  // The index was read after the last move, so it is that of the cell the strip landed on. The
  // snap is still set while listeners run, and MoveToIndex ignores their calls.
  host::AuthoredCall::InvokeAll(authoredOnIndexChange);
  mOnIndexChange.Raise(m_index);
  snap.reset();
  return false;
}

void CarouselImage::StepAutoLoop() {
  // Update comes here only without a snap or a drag, so the wait counts time at rest.
  currTimeDelta += host::Time::DeltaTime();
  if (currTimeDelta <= mLoopSpaceTime) return;
  currTimeDelta = 0;
  // Adding as double cannot overflow. From index 0, RightOrUp asks for -1, which is read back
  // later as the last index.
  MoveToIndex(host::TruncateToInt(static_cast<double>(m_index) + static_cast<int>(mLoopDirType)));
}

void CarouselImage::ReadIndex() {
  // A unit short of the step, so that a cell which rounding has left just short of its place counts as there.
  const double divisor = Step()[MoveAxis()] - 1;
  if (!header || divisor <= 0) return;
  const double cells = std::trunc(header->LocalPosition()[MoveAxis()] / divisor);
  // The reference cell may be a whole round away before its turn to wrap has come.
  m_index = host::TruncateToInt(std::fmod(CellCount() - std::fmod(cells, CellCount()), CellCount()));
}
