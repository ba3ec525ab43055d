/*
 * Times a frame of scrolling a recycling list with 1,000 entries and then with 1,000,000, and
 * counts the item instances that the second run adds, to show that neither depends on the length
 * of the list.
 */
#include "support/bench.h"
#include "support/list_screen.h"
#include "ui/lists/ui_wrap_content.h"

namespace {

void ScrollingALongList(benchmark::State& state) {
  constexpr int kFrames = 2000;
  constexpr float kUnitsPerFrame = 40;
  test::Sandbox world;
  test::UiScreen screen;
  UIWrapContent& list = *test::ShowRecyclingList(screen).GetComponent<UIWrapContent>();
  world.SetGlobal("list", list);
  // An item is initialised again whenever it is reused, so `seen` counts each instance once. The
  // counter is a global because the C++ side reads it.
  world.Lua(R"(instances = 0
      local seen = {}
      list.onInitializeItem = function(item) if not seen[item] then seen[item], instances = true, instances + 1 end end)");

  const auto seconds_per_frame = [&](int entries) {
    list.Init(entries);
    const double seconds = bench::BestSeconds(5, [&] {
      // With 1,000 entries the scroll starts at 0, and with 1,000,000 at 499,500 cell heights.
      for (int frame = 0; frame < kFrames; ++frame) {
        // In the middle of the long list, and over most of the short one.
        list.content->SetAnchoredPosition({0, (entries - 1000) * list.cellHeight / 2 + frame * kUnitsPerFrame});
        world.RunFrames();
      }
    });
    return seconds / kFrames;
  };
  const double baseline = seconds_per_frame(1000);
  // Read after the baseline has run, so that the instances which any list needs at first are not
  // counted.
  const int warm = world.Lua<int>("return instances");
  bench::ReportRatio(state, "a frame of scrolling 1,000,000 entries, against 1,000", seconds_per_frame(1'000'000),
                     baseline, 1.2);
  bench::Report(state, "new instances while a warm list scrolls", world.Lua<int>("return instances") - warm, 0);
}
BENCHMARK(ScrollingALongList)->Iterations(1);

}  // namespace
