/*
 * Checks the ribbon mesh that a TargetBezier stretches between two objects and the points that a
 * Bezier hands to a LineRenderer. The ribbon tests spawn an arc from a JSON fragment, run frames
 * so that the component can build, and read the renderer's shared mesh; a null mesh stands for no
 * ribbon. Expected coordinates are worked out by hand from the curve formulas.
 */
#include "host/base/environment.h"
#include "presentation/rendering/curves/bezier.h"
#include "presentation/rendering/curves/target_bezier.h"
#include "support/world_test.h"

namespace {

using test::Near;
using testing::ElementsAre;

class CurvesTest : public test::WorldTest {
 protected:
  // The caller's fields follow a comma in the JSON, so they must be non-empty member text without
  // outer braces.
  static host::SceneObject& SpawnArc(const std::string& fields) {
    return Spawn(R"({"name": "Arc", "children": [{"name": "Target", "transform": {"position": [0, 0, 9]}}],
        "components": [{"type": "MeshRenderer"}, {"type": "TargetBezier", "bSource": "#Arc", "bTarget": "#Target", )" +
                 fields + "}]}");
  }
  static const host::Mesh* Ribbon(const host::SceneObject& arc) {
    return arc.GetComponent<host::MeshRenderer>()->SharedMesh().get();
  }
};

TEST_F(CurvesTest, RibbonArcsAndNarrowsAndFollowsEveryFewFrames) {
  host::SceneObject& arc = SpawnArc(R"("borderAlpha": true, "UnitizeUV": true)");
  const host::SceneObject& never = SpawnArc(R"("VerticesUpdateDelay": 0)");
  ASSERT_TRUE(RunUntil([&] { return Ribbon(arc) != nullptr; }));
  const host::Mesh& mesh = *Ribbon(arc);
  // Ten rows of three vertices: vertex 13 is row 4, middle column, so t = 4/9 and z = 4. Its
  // height is 3t(1 - t) = 20/27 of 4.5, and the half width shrinks from 0.5 to 0.125 along the
  // rows.
  ASSERT_EQ(mesh.VertexCount(), 30);
  EXPECT_THAT(mesh.vertices[0], Near(0.5f, 0, 0));
  EXPECT_THAT(mesh.vertices[13], Near(0, 20.0f / 27 * 4.5f, 4));
  EXPECT_THAT(mesh.vertices[29], Near(-0.125f, 0, 9));
  EXPECT_THAT(mesh.uv[13], Near(0.5f, 4));
  EXPECT_EQ(mesh.colors[12], host::kTransparent);
  EXPECT_NEAR(mesh.colors[13].r, 4.0 / 9, 1e-3);
  EXPECT_THAT(std::span(mesh.triangles).last(6), ElementsAre(25, 29, 28, 26, 29, 25));

  arc.GetTransform().Find("Target")->SetPosition({0, 0, 20});
  // The same mesh reference is read before and after the move, so a refresh has to refill that
  // mesh; it falls on the fifth frame.
  RunFrames(4);
  EXPECT_NEAR(mesh.bounds.max.z, 9, 1e-3);
  RunFrames();
  EXPECT_NEAR(mesh.bounds.max.z, 20, 1e-3);
  EXPECT_FALSE(Ribbon(never));
}

TEST_F(CurvesTest, DegenerateRibbonStaysFinite) {
  host::SceneObject& arc = SpawnArc(R"("bDiv": 1, "bDivX": -3, "bBend": 0, "VerticesUpdateDelay": 1)");
  arc.GetTransform().Find("Target")->SetPosition({});
  RunFrames();
  // With the target on the arc itself the curve has no length, and a NaN in a vertex would fail
  // this comparison.
  EXPECT_THAT(Ribbon(arc)->vertices, testing::Each(host::Vector3()));
  arc.GetTransform().Find("Target")->Owner().DestroyNow();
  RunFrames();
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(CurvesTest, EditorShowsTheRibbonOrItsOutline) {
  host::Environment::Current().editor = true;
  const host::SceneObject& arc = SpawnArc(R"("enabled": false)");
  RunFrames();
  EXPECT_TRUE(Ribbon(arc));
  arc.GetComponent<TargetBezier>()->EditorPreview = false;
  RunFrames();
  EXPECT_FALSE(Ribbon(arc));
  EXPECT_EQ(host::Gizmos::Shapes().size(), 20);
  arc.GetComponent<TargetBezier>()->SetEnabled(true);
  RunFrames(7);
  EXPECT_TRUE(Ribbon(arc)) << "a running ribbon stays";
}

TEST_F(CurvesTest, LineLeavesOutTheFirstControlPoint) {
  const host::SceneObject& object = Spawn(R"({"name": "A",
      "children": [{"name": "B", "transform": {"position": [2, 4, 0]}}, {"name": "C", "transform": {"position": [4, 0, 0]}}],
      "components": [{"type": "LineRenderer"}, {"type": "Bezier", "controlPoints": ["#A", "#B", "#C"], "_segmentNum": 2, "layerOrder": 3},
                     {"type": "Bezier", "controlPoints": ["#A", "#B"], "_segmentNum": 5, "layerOrder": 3}]})");
  RunFrames(2);
  // Two segments give two points: A/4 + B/2 + C/4 = (2, 2, 0) at t = 1/2, and C itself at t = 1.
  // The second Bezier has too few control points, so it logs once over two frames and draws none
  // of its five segments.
  const auto expected = ElementsAre(Near(2, 2, 0), Near(4, 0, 0));
  EXPECT_THAT(object.GetComponent<host::LineRenderer>()->Positions(), expected);
  EXPECT_EQ(object.GetComponent<host::LineRenderer>()->SortingLayer(), 3);
  EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr("three control points")));
  EXPECT_THAT(BezierUtils::GetBeizerList(2, {}, {2, 4, 0}, {4, 0, 0}), expected);
  EXPECT_THAT(BezierUtils::GetBeizerList(-1, {}, {}, {}), testing::IsEmpty());
}

}  // namespace
