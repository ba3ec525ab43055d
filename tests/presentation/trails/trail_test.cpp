/*
 * Tests the ribbon that a SmoothedTrailRenderer draws behind a moving object. The tip moves a
 * fixed step per frame, the component records points, and a second object made from trailPrefab
 * carries the mesh. When emission ends that object is switched off, or destroyed if autoDestruct
 * is set.
 */
#include "host/graphics/mesh_renderer.h"
#include "presentation/trails/smoothed_trail_renderer.h"
#include "support/world_test.h"

namespace {

using test::Near;

class TrailTest : public test::WorldTest {
 protected:
  TrailTest() { Spawn(R"({"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}]})"); }

  static SmoothedTrailRenderer& MakeTrail() {
    auto& trail = host::SceneObject::Create("Tip").AddComponent<SmoothedTrailRenderer>();
    // The template's position of 9, 9, 9 must not carry over: the trail object is expected at the
    // origin, so that mesh vertices equal world positions.
    trail.trailPrefab = Template(R"({"name": "Ribbon", "transform": {"position": [9, 9, 9]},
                                     "components": [{"type": "MeshRenderer"}]})");
    trail.lifeTime = 1;
    RunFrames();
    return trail;
  }

  static void Fly(SmoothedTrailRenderer& trail, int frames, float step = 2) {
    for (int i = 0; i < frames; ++i) {
      trail.GetTransform().SetPosition(trail.GetTransform().Position() + host::kRight * step);
      RunFrames();
    }
  }

  static const host::Mesh& MeshOf(const SmoothedTrailRenderer& trail) {
    return *trail.TrailObject()->GetComponent<host::MeshRenderer>()->SharedMesh();
  }
};

TEST_F(TrailTest, FourPointsGiveOneSmoothedSegmentInEveryLane) {
  SmoothedTrailRenderer& trail = MakeTrail();
  Fly(trail, 3);
  EXPECT_EQ(MeshOf(trail).VertexCount(), 0);
  Fly(trail, 1);
  const host::Mesh& mesh = MeshOf(trail);
  // The points are at x = 2, 4, 6 and 8; smoothing needs a neighbour on both sides, so the stretch
  // from 6 to 4 is drawn. Four lines across hold three vertices each, a third of the stretch
  // apart: vertex 11 ends the last line at 6 - 4/3, and vertex 3 begins the second line, one frame
  // old in a life of 60.
  ASSERT_EQ(mesh.VertexCount(), 12);
  EXPECT_THAT(trail.TrailObject()->GetTransform().Position(), Near(0, 0, 0));
  EXPECT_THAT(mesh.vertices[0], Near(6, 0.5f, 0));
  EXPECT_THAT(mesh.vertices[11], Near(6 - 4.0f / 3, -0.5f, 0));
  EXPECT_THAT(mesh.uv[3], Near(1.0f / 60, 0.25f));
  EXPECT_NEAR(mesh.colors[0].a, 0.95f * 59 / 60, 1e-3f);
  ASSERT_EQ(mesh.triangles.size(), 36);
  EXPECT_THAT(std::vector(mesh.triangles.begin() + 12, mesh.triangles.begin() + 18),
              testing::ElementsAre(3, 4, 6, 4, 7, 6));
}

TEST_F(TrailTest, StraightSlowMovementDragsTheNewestPointAndOldPointsGo) {
  SmoothedTrailRenderer& trail = MakeTrail();
  Fly(trail, 6, 0.3f);
  // Short steps in a straight line move the newest point on instead of adding one, so six steps
  // leave three points.
  EXPECT_EQ(trail.Points().size(), 3);
  Fly(trail, 1, 0.3f);
  EXPECT_EQ(trail.Points().size(), 4);

  // Keeps emission going through the two seconds, so that points go by age alone.
  trail.emitTime = 10;
  RunSeconds(2);
  EXPECT_EQ(trail.Points().size(), 2);
}

TEST_F(TrailTest, EmissionEndsByItselfAndBeginsAgainWhenItIsEnabled) {
  SmoothedTrailRenderer& trail = MakeTrail();
  Fly(trail, 61);
  EXPECT_FALSE(trail.emit || trail.TrailObject()->ActiveSelf());

  trail.SetEnabled(false);
  trail.SetEnabled(true);
  EXPECT_TRUE(trail.TrailObject()->ActiveSelf() && trail.Points().empty() && MeshOf(trail).vertices.empty());
  trail.autoDestruct = true;
  trail.emit = false;
  RunFrames(2);
  EXPECT_EQ(trail.TrailObject(), nullptr);
}

TEST_F(TrailTest, SubdivisionsThatMakeNoRibbonDrawNothing) {
  // A ribbon needs at least two lines across and one step along. The last pair multiplies to 2^60,
  // far more than an int can hold.
  for (const auto& [across, along] : {std::pair{1, 3}, {0, 3}, {4, 0}, {-1, -1}, {1 << 30, 1 << 30}}) {
    SmoothedTrailRenderer& trail = MakeTrail();
    trail.vSubdiv = across;
    trail.uSubdiv = along;
    Fly(trail, 6);
    EXPECT_EQ(MeshOf(trail).VertexCount(), 0) << across << " by " << along;
  }
}

TEST_F(TrailTest, ATemplateThatCannotShowARibbonIsOneErrorLine) {
  // A null prefab and one without a MeshRenderer end alike: no trail object, and one message over
  // six frames rather than one per frame.
  for (const auto& prefab : {std::shared_ptr<host::SceneObject>(), Template(R"({"name": "Bare"})")}) {
    ClearLog();
    auto& trail = host::SceneObject::Create("Tip").AddComponent<SmoothedTrailRenderer>();
    trail.trailPrefab = prefab;
    trail.lifeTime = 1;
    Fly(trail, 6);
    EXPECT_EQ(trail.TrailObject(), nullptr);
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("needs a trailPrefab")));
  }
}

}  // namespace
