#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/base/object.h"

namespace host {

class Graphic;
class RectTransform;

/// What has changed in the UI, kept until the frame's layout step brings it up to date: first the canvases' sizes, then
/// the layouts, then the meshes. What has not changed costs nothing. Main thread only.
class RebuildQueue {
 public:
  /// How many rebuilds there have been.
  struct Totals {
    std::int64_t layouts = 0;
    std::int64_t meshes = 0;
  };

  RebuildQueue();

  static RebuildQueue& Current();

  /// Queues the outermost layout that the rectangle takes part in, if there is any.
  static void MarkLayout(RectTransform& rect);
  static void MarkMesh(Graphic& graphic);

  /// Does the layout step now. Inside that step it does nothing.
  static void Flush();

  /// What is waiting. Some of it may have been destroyed since.
  std::span<const Ref<RectTransform>> PendingLayouts() const { return layouts_; }
  std::span<const Ref<Graphic>> PendingGraphics() const { return graphics_; }
  const Totals& Rebuilt() const { return totals_; }

 private:
  void RebuildLayouts();
  void RebuildMeshes();

  std::vector<Ref<RectTransform>> layouts_;
  std::vector<Ref<Graphic>> graphics_;
  Totals totals_;
  bool flushing_ = false;
};

}  // namespace host
