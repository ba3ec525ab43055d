/*
 * Measures ground and mesh effects in three ways: how many draws a full set of footprints takes,
 * whether meshes that are updated over time allocate once warm, and whether the cost of framing a
 * grid cell stays level as the cells grow in number. Each benchmark spawns its own small scene
 * from JSON and then drives the components directly.
 */
#include <fmt/core.h>

#include "host/graphics/camera.h"
#include "presentation/animation/appearance/animate_vertex_color.h"
#include "presentation/rendering/ground/footprint_manager.h"
#include "presentation/rendering/ground/grid_proxy.h"
#include "presentation/rendering/ground/real_time_decal_maker.h"
#include "support/bench.h"
#include "support/sandbox.h"

namespace {

void FootprintDraws(benchmark::State& state) {
  test::Sandbox world;
  const host::SceneObject& camera =
      world.Spawn(R"({"name": "Camera", "transform": {"position": [0, 9, 0], "rotation": [90, 0, 0]},
      "components": [{"type": "Camera"}, {"type": "FootprintManager", "footprintMesh": {"shape": "Quad"}}]})");
  const host::Transform& ground =
      world.Spawn(R"({"name": "Ground", "components": [{"type": "BoxCollider"}]})").GetTransform();
  auto& manager = *camera.GetComponent<FootprintManager>();
  // Fills the manager up to its limit. The report's label gives that number as text, so the two
  // have to be changed together.
  for (int i = 0; i < FootprintManager::maxPrints; ++i) manager.AddFootprint(ground, ground, false, 1, "");

  host::DrawList list(camera.GetComponent<host::Camera>());
  // The prints are drawn straight into a list of their own, without a frame being run, so nothing
  // else in the scene adds to the count of draws.
  host::InstancedDraw(manager.Prints()).Draw(list);
  bench::Report(state, "draws for 2,048 footprints", list.Paints().size(), 1,
                fmt::format("{} triangles", list.Sorted().size()));
}
BENCHMARK(FootprintDraws)->Iterations(1);

void WarmMeshFrames(benchmark::State& state) {
  test::Sandbox world;
  // The arc and the decal both refer to the ground, so it is part of the scene although it is not
  // measured itself.
  host::SceneObject& scene = world.Spawn(R"({"name": "Scene", "children": [
      {"name": "Ground", "transform": {"position": [0, -0.6, 0]},
       "components": [{"type": "MeshRenderer", "mesh": {"shape": "Cube"}, "materials": [{}]}, {"type": "MeshCollider"}]},
      {"name": "Arc", "components": [{"type": "TargetBezier", "bSource": "#Arc", "bTarget": "#Ground", "VerticesUpdateDelay": 1}]},
      {"name": "Decal", "components": [{"type": "MeshRenderer", "materials": [{"textures": {"_BumpMapGrnd": {}}}]},
                                       {"type": "RealTimeDecalMaker", "targetGround": "#Ground", "VerticesUpdateDelay": 1}]},
      {"name": "Sweep", "components": [{"type": "MeshRenderer", "mesh": {"shape": "Cube"}}, {"type": "Corvane.AnimateVertexColor"}]}]})");
  auto& decal = *scene.GetComponentInChildren<RealTimeDecalMaker>();
  auto& sweep = *scene.GetComponentInChildren<Corvane::AnimateVertexColor>();
  // The decal and the sweep are started by a flag, which is set anew for each round. The arc is
  // given none here.
  const auto emit_once = [&] {
    decal.Emit = sweep.emit = true;
    world.RunSeconds(3);
  };
  // A first round, uncounted, so that the second finds its buffers already made.
  emit_once();
  bench::Report(state, "heap allocations of an arc, a decal and a colour sweep in 3 s", bench::Allocations(emit_once),
                0);
}
BENCHMARK(WarmMeshFrames)->Iterations(1);

// Fills the grid's own list with a square of cells, as a flat row of x and y counted from 1, and
// times DrawFrame on it. With a side of 8, i = 10 gives the pair 3, 2. The list is cleared first,
// so calls on the same grid do not affect each other's cells.
double SecondsPerFramedCell(GridProxy& grid, int side) {
  std::vector<int>& cells = grid.DrawFrameGrids->items;
  cells.clear();
  for (int i = 0; i < side * side; ++i) cells.insert(cells.end(), {i % side + 1, i / side + 1});
  return bench::SecondsPerCall([&] { grid.DrawFrame(); }) / (side * side);
}

void GridFrame(benchmark::State& state) {
  test::Sandbox world;
  auto& grid =
      *world.Spawn(R"({"name": "Grid", "components": [{"type": "Projector", "material": {}}, {"type": "GridProxy"}]})")
           .GetComponent<GridProxy>();
  // The map has to hold the larger square, whose coordinates run up to 64.
  grid.InitWithMapSize(64, 64);
  bench::ReportRatio(state, "DrawFrame per cell, 4,096 cells over 64", SecondsPerFramedCell(grid, 64),
                     SecondsPerFramedCell(grid, 8), 2);
}
BENCHMARK(GridFrame)->Iterations(1);

}  // namespace
