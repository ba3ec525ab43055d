/*
 * Measures LoadManager in two uses: giving back and taking pooled instances while many others are
 * in use, and loading large requests spread over many bundles. Both compare a large case with a
 * small one, so that a cost per item that rises with the total shows as a ratio well above 1.
 */
#include <fmt/core.h>

#include "support/bench.h"
#include "support/resource_test.h"

namespace {

using ZephonEngine::LoadManager;

constexpr const char* kTemplate = "Units/Knight.prefab";
constexpr const char* kTemplateJson = R"({"name": "Knight", "children": [{"name": "Body"}, {"name": "Sword"}]})";

// Makes the request a blocking one: frames run until the callback has set the flag, and a request
// that does not get there throws.
void Request(std::vector<std::string> names) {
  bool finished = false;
  LoadManager::Instance().AddPoolTemplate(std::move(names), [&](host::Object*) { finished = true; });
  if (!test::Sandbox::RunUntil([&] { return finished; })) throw std::runtime_error("the request did not finish");
}

void PooledInstance(benchmark::State& state) {
  test::Sandbox world;
  test::StartWithContent(test::AsAssets({{kTemplate, kTemplateJson}}));
  Request({kTemplate});
  LoadManager& loader = LoadManager::Instance();
  host::Transform& field = host::SceneObject::Create("Field").GetTransform();

  // Instances go back oldest first, so each has to be found among all that are in use.
  std::vector<host::SceneObject*> in_use;
  std::size_t next = 0;
  const auto recycle = [&] {
    // The slot is a reference, so the new instance replaces the one given back and the count in
    // use stays the same. With 10 in use, the calls go through slots 0 to 9 and then begin again
    // at 0.
    host::SceneObject*& slot = in_use[next++ % in_use.size()];
    loader.ReleaseGameObject(slot);
    slot = loader.GetGameObject(kTemplate, &field);
  };
  const auto seconds_with = [&](std::size_t count) {
    while (in_use.size() < count) in_use.push_back(loader.GetGameObject(kTemplate, &field));
    return bench::SecondsPerCall(recycle);
  };

  // This has to be measured first, in a statement of its own: `in_use` only grows, and the order
  // in which arguments are evaluated is not fixed.
  const double few = seconds_with(10);
  bench::ReportRatio(state, "give back and take an instance: 10,000 in use against 10", seconds_with(10'000), few, 1.5);
  bench::Report(state, "heap allocations to give back and take an instance", bench::Allocations(recycle), 0);
}
BENCHMARK(PooledInstance)->Iterations(1);

double SecondsPerAsset(int assets, int bundles) {
  test::Sandbox world;
  packer::FileTree files;
  std::vector<std::string> names;
  // With 50 bundles, asset 57 becomes B7/57.prefab. Both cases put ten assets in a bundle, 500 /
  // 50 and 5000 / 500, so only the total differs.
  for (int i = 0; i < assets; ++i)
    files[names.emplace_back(fmt::format("B{}/{}.prefab", i % bundles, i))] = kTemplateJson;
  test::StartWithContent(test::AsAssets(files));

  // Runs before each timed request, so that each one has to load its assets again.
  const auto clear = [&] {
    LoadManager::Instance().ClearAll();
    world.RunFrames(2);
  };
  const double seconds = bench::BestSeconds(
      5, [&] { Request(names); }, clear);
  // A request can finish and still have logged errors, and its time would then mean nothing.
  if (!world.Errors().empty()) throw std::runtime_error(world.Errors().front());
  return seconds / assets;
}

void LargeRequest(benchmark::State& state) {
  const double small = SecondsPerAsset(500, 50);
  bench::ReportRatio(state, "time per asset: 5,000 in 500 bundles against 500 in 50", SecondsPerAsset(5000, 500), small,
                     2);
}
BENCHMARK(LargeRequest)->Iterations(1);

}  // namespace
