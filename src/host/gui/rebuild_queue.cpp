#include "host/gui/rebuild_queue.h"

#include "host/base/log.h"
#include "host/base/world.h"
#include "host/gui/canvas.h"
#include "host/gui/graphic.h"
#include "host/gui/layout.h"
#include "host/scene/frame_loop.h"

namespace host {
namespace {

/// One rebuild may call for another. Layouts that never agree get this many rounds a frame.
constexpr int kMaxRounds = 16;

/// Hands `rebuild` the live entries that the queue has now. What it adds stays for the next round.
template <class T, class Rebuild>
void Drain(std::vector<Ref<T>>& queue, Rebuild rebuild) {
  const std::size_t count = queue.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (T* entry = queue[i].Get()) LogExceptions([&] { rebuild(*entry); });
  }
  queue.erase(queue.begin(), queue.begin() + count);
}

}  // namespace

RebuildQueue::RebuildQueue() { FrameLoop::Subscribe(FramePhase::Layout, Flush); }

RebuildQueue& RebuildQueue::Current() { return World::Get<RebuildQueue>(); }

void RebuildQueue::MarkLayout(RectTransform& rect) {
  RectTransform* root = &rect;
  while (root->ParentRect() && FindRunning<ChildLayout>(root->Parent()->Owner())) root = root->ParentRect();
  if (root->layout_queued_ || !ControlsLayout(*root)) return;
  root->layout_queued_ = true;
  Current().layouts_.emplace_back(root);
}

void RebuildQueue::MarkMesh(Graphic& graphic) {
  if (!std::exchange(graphic.mesh_queued_, true)) Current().graphics_.emplace_back(graphic);
}

void RebuildQueue::Flush() {
  RebuildQueue& queue = Current();
  if (std::exchange(queue.flushing_, true)) return;
  Canvas::FitAll();
  for (int round = 0; round < kMaxRounds && !queue.layouts_.empty(); ++round) queue.RebuildLayouts();
  queue.RebuildMeshes();
  queue.flushing_ = false;
}

void RebuildQueue::RebuildLayouts() {
  Drain(layouts_, [&](RectTransform& root) {
    RebuildLayoutNow(root);
    // Only now, so that the sizes which the layout itself sets do not queue it again.
    root.layout_queued_ = false;
    ++totals_.layouts;
  });
}

void RebuildQueue::RebuildMeshes() {
  Drain(graphics_, [&](Graphic& graphic) {
    graphic.mesh_queued_ = false;
    if (!graphic.IsActiveAndEnabled()) return;
    ++totals_.meshes;
    graphic.RebuildMesh();
  });
}

}  // namespace host
