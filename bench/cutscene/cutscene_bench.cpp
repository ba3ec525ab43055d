/*
 * Counts the heap allocations of a cutscene that does nothing but wait. The scene is spawned from
 * JSON, with a resolver that supplies the set and the actor, and Init starts it. From then on the
 * log tells the benchmark which step has begun, and each wait is counted on its own and added to
 * one sum.
 */
#include "cutscene/script/cutscene_controller.h"
#include "support/bench.h"
#include "support/sandbox.h"

namespace {

using Corvane::Cutscence::CutsceneController;

/// An animated actor under a camera that fades, and then one wait of each kind: a countdown, a camera's clip, a tap.
constexpr const char* kCutscene = R"({"name": "Root", "components": [
  {"type": "Corvane.Cutscence.CutscenePlayer", "_fadeMaterial": {}},
  {"type": "Corvane.Cutscence.CutsceneController", "_cutscenePlayer": "#Root", "_scenarioScript": {
    "_config": {"_sceneSet": "set", "_actors": [{"_id": "Ann", "_prefab": "actor"}],
                "_animations": [{"_id": "Idle", "_animation": {"loop": true, "tracks": [{"curve": {"keys": [[0, 0], [1, 1]]}}]}}]},
    "_steps": [
      {"type": "Corvane.Cutscence.Steps.ChangeActorAnimation", "_actorId": "Ann", "_animationId": "Idle"},
      {"type": "Corvane.Cutscence.Steps.Fade", "_cameraId": "Camera1", "_delay": 30},
      {"type": "Corvane.Cutscence.Steps.AnimateCamera", "_cameraId": "Camera1", "_waitEndAnimation": true},
      {"type": "Corvane.Cutscence.Steps.DisplayDialogue", "_bubbles": [{"_speech": "Well?"}]}]}}]})";

constexpr const char* kSet = R"({"name": "Set", "components": [{"type": "Corvane.Cutscence.SceneSet"}],
  "children": [{"name": "Camera1", "components": [{"type": "Camera"}, {"type": "Animator"}]}]})";

void WaitingCutscene(benchmark::State& state) {
  test::Sandbox world;
  // The path "set" gives the stage with its camera, and any other path, here "actor", gives a bare
  // object named Ann.
  const auto resolver = [&](std::string_view path, const host::WantedType&) {
    return world.Template(path == "set" ? kSet : R"({"name": "Ann"})");
  };
  world.Spawn(kCutscene, nullptr, resolver).GetComponent<CutsceneController>()->Init();

  double allocations = 0;
  for (int step = 1; step <= 3; ++step) {
    // If the line for this step never turns up, RunUntil gives false and the benchmark fails
    // without a figure.
    if (!world.RunUntil([&] { return world.CountLogged(fmt::format("Play Current Step: {}", step)) > 0; })) {
      return state.SkipWithError("the cutscene did not reach its step");
    }
    // Ten frames pass uncounted, so that what a step allocates on entry is left out. Three passes
    // of 100 counted frames make up the 300 of the report.
    world.RunFrames(10);
    allocations += bench::Allocations([&] { world.RunFrames(100); });
  }
  bench::Report(state, "heap allocations of 300 frames of a waiting cutscene", allocations, 0);
}
BENCHMARK(WaitingCutscene)->Iterations(1);

}  // namespace
