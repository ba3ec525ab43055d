/*
 * Casts rays at colliders built from scene text and checks what is hit, how far off and which way
 * it faces, then draws seeded random numbers.
 */
#include "host/graphics/collider.h"

#include "host/base/random.h"
#include "support/world_test.h"

namespace {

using host::Physics;
using test::Near;

class ColliderTest : public test::WorldTest {};

TEST_F(ColliderTest, MeshGivesPointNormalAndTextureCoordinateThroughItsTransform) {
  Spawn(R"({"name": "Ground", "transform": {"position": [0, 1, 0], "rotation": [90, 0, 0], "scale": [10, 20, 3]},
            "components": [{"type": "MeshRenderer", "mesh": {"shape": "Quad"}}, {"type": "MeshCollider"}]})");
  // The direction's length does not count: from height 5 to the ground at 1 is 4, just within 4.1.
  // Across the scaled quad, 2.5 / 10 + 0.5 gives u = 0.75 and -5 / 20 + 0.5 gives v = 0.25.
  const auto hit = Physics::Raycast({{2.5f, 5, -5}, {0, -7, 0}}, 4.1f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4, 1e-4);
  EXPECT_THAT(hit->point, Near(2.5f, 1, -5));
  EXPECT_THAT(hit->normal, Near(0, 1, 0));
  EXPECT_THAT(hit->uv, Near(0.75f, 0.25f));

  EXPECT_TRUE(Physics::Raycast({{1, 5, 2}, -host::kUp}, 9)) << "on the seam between the triangles";
  EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, -host::kUp}, 3.9f)) << "too short";
  EXPECT_FALSE(Physics::Raycast({{6, 5, 0}, -host::kUp}, 9)) << "beside it";
  EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, host::kUp}, 9)) << "away from it";
  EXPECT_FALSE(Physics::Raycast({{0, -5, 0}, host::kUp}, 9)) << "from behind";
  EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, {}}, 9)) << "without a direction";
}

TEST_F(ColliderTest, NearestRunningBoxOnTheLayersWins) {
  Spawn(R"({"name": "Far", "components": [{"type": "BoxCollider", "center": [0, 0, 9], "size": [2, 2, 2]}]})");
  host::SceneObject& near =
      Spawn(R"({"name": "Near", "layer": 8, "transform": {"position": [0, 0, 4], "rotation": [0, 30, 0]},
                                      "components": [{"type": "BoxCollider"}]})");
  // The near box is turned by 30 degrees, so its front normal is (-sin 30, 0, -cos 30).
  EXPECT_THAT(Physics::Raycast({}, 99)->normal, Near(-0.5f, 0, -0.866f));
  // Leaves out layer 8. The far box reaches 1 either side of 9, so its front is at 8.
  EXPECT_EQ(Physics::Raycast({}, 99, ~(1 << 8))->distance, 8);
  EXPECT_EQ(Physics::Raycast({{0, 0, 4}}, 99)->collider->Name(), "Far") << "from inside the near one";
  near.SetActive(false);
  EXPECT_EQ(Lua<std::string>("return Host.Physics.Raycast({direction = {x = 0, y = 0, z = 1}}).collider.Name"), "Far");
}

class RandomTest : public test::WorldTest {};

TEST_F(RandomTest, SeedFixesTheSequenceAndRangesHold) {
  const auto draw = [] {
    host::Random::Seed(7);
    std::vector<int> draws(200);
    // The upper bound is left out, so -1, 0 and 1 are possible; 200 draws make it all but sure
    // that each turns up.
    for (int& number : draws) number = host::Random::RangeInt(-1, 2);
    return draws;
  };
  const std::vector<int> draws = draw();
  EXPECT_EQ(draw(), draws);
  EXPECT_THAT(std::set(draws.begin(), draws.end()), testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(host::Random::RangeInt(5, 5), 5);
  EXPECT_LT(host::Random::RangeInt(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
