/*
 * Checks that a screen on which nothing changes costs no rebuilding and no heap allocation. Both
 * benchmarks show the same list of 200 rows, let it come to rest and then watch 100 frames, one
 * through the totals of the rebuild queue and the other through the allocation counter.
 */
#include "host/gui/rebuild_queue.h"
#include "support/bench.h"
#include "support/ui_test.h"

namespace {

/// A scrolling column of that many buttons with labels, at rest.
void ShowList(test::UiScreen& screen, int rows) {
  screen.UseCamera();
  screen.Show(R"({"name": "List", "rect": {"anchor": "Stretch"},
      "components": [{"type": "RectClip"}, {"type": "ScrollView", "content": "#Rows"}],
      "children": [{"name": "Rows", "rect": {"anchor": "StretchTop"},
        "components": [{"type": "VerticalLayoutGroup"}, {"type": "SizeFitter", "vertical": "PreferredSize"}]}]})");
  host::Transform& content = screen.Named("Rows").GetTransform();
  const host::SceneObject& row =
      screen.Show(R"({"name": "Row", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}],
      "children": [{"name": "Label", "rect": {}, "components": [{"type": "RichText", "font": "DejaVuSans", "text": "A <b>row</b>"}]}]})",
                  &content);
  // The row shown above is the first, so 200 rows take 199 copies.
  for (int i = 1; i < rows; ++i) row.Instantiate(&content);
  // The new rows still have to be laid out and meshed. These frames get that done before a caller
  // starts to count.
  test::Sandbox::RunFrames(3);
}

// The totals keep running, so a caller takes the difference between two readings.
std::int64_t Rebuilds() {
  const host::RebuildQueue::Totals& totals = host::RebuildQueue::Current().Rebuilt();
  return totals.layouts + totals.meshes;
}

void StillScreenRebuilds(benchmark::State& state) {
  test::Sandbox world;
  test::UiScreen screen;
  ShowList(screen, 200);
  const std::int64_t before = Rebuilds();
  world.RunFrames(100);
  bench::Report(state, "layouts and meshes rebuilt in 100 frames of a still screen", Rebuilds() - before, 0);
}
BENCHMARK(StillScreenRebuilds)->Iterations(1);

void StillScreenAllocations(benchmark::State& state) {
  test::Sandbox world;
  test::UiScreen screen;
  ShowList(screen, 200);
  bench::Report(state, "heap allocations in 100 frames of a still screen",
                bench::Allocations([&] { world.RunFrames(100); }), 0);
}
BENCHMARK(StillScreenAllocations)->Iterations(1);

}  // namespace
