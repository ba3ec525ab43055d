/*
 * Checks that a frame costs next to nothing when there is nothing to do. Its time may hardly grow
 * with the number of objects that have no callbacks, and running an empty Lua Update may not
 * allocate.
 */
#include "host/script/script_looper.h"
#include "support/bench.h"
#include "support/sandbox.h"

namespace {

struct Inert : host::Component {};

double FrameSeconds(int objects) {
  test::Sandbox world;
  for (int i = 0; i < objects; ++i) host::SceneObject::Create("object").AddComponent<Inert>();
  return bench::SecondsPerCall([&] { world.RunFrames(); });
}

void FrameWithInertObjects(benchmark::State& state) {
  // If a frame with 100 objects takes 10 us, one with 10,000 may take 12 us.
  bench::ReportRatio(state, "frame with 10,000 objects without callbacks / with 100", FrameSeconds(10'000),
                     FrameSeconds(100), 1.2);
}
BENCHMARK(FrameWithInertObjects)->Iterations(1);

void IdleFrameAllocations(benchmark::State& state) {
  test::Sandbox world;
  const auto scripts = std::make_shared<host::ScriptState>();
  scripts->BindTypes();
  scripts->Run("function Update() end");
  host::SceneObject::Create("looper").AddComponent<host::ScriptLooper>().SetState(scripts);
  // Allocations of the first frames fall outside the count.
  world.RunFrames(3);
  bench::Report(state, "heap allocations in 100 idle frames, scripts running",
                bench::Allocations([&] { world.RunFrames(100); }), 0);
}
BENCHMARK(IdleFrameAllocations)->Iterations(1);

}  // namespace
