/*
 * Checks when gizmos appear by reading three pixels, one for each shape a marker draws. The marker
 * throws after drawing two of them, so the test also shows that its shapes remain and that the
 * next callback still runs.
 */
#include "host/graphics/gizmos.h"

#include "host/base/environment.h"
#include "support/ui_test.h"

namespace {

struct Marker : host::Component, host::GizmoSource {
  void OnDrawGizmos(host::Gizmos& gizmos) override {
    gizmos.color = {1, 0, 0};
    gizmos.DrawSphere({-3, 0, 5}, 1);
    gizmos.DrawCube({0, 0, 5}, host::Vector3(1));
    throw std::runtime_error("broken marker");
  }
  void OnDrawGizmosSelected(host::Gizmos& gizmos) override { gizmos.DrawLine({3, -1, 5}, {3, 1, 5}); }
};

class GizmosTest : public test::UiTest {};

TEST_F(GizmosTest, ShowInDevelopmentModeOnlyAndEachCallbackStartsAfresh) {
  host::SceneObject& camera =
      Spawn(R"({"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": true}]})");
  // A disabled component still has its gizmos drawn.
  host::SceneObject::Create("Marker", &camera.GetTransform()).AddComponent<Marker>().SetEnabled(false);
  const auto colors = [] {
    RunFrames();
    // The shapes sit at x = -3, 0 and 3; at 60 pixels to the unit that is 180 either side of 400.
    return std::vector{ColorAt(220, 300), ColorAt(400, 300), ColorAt(580, 300)};
  };
  EXPECT_THAT(colors(), testing::Each("#000000"));

  host::Environment::Current().editor = true;
  EXPECT_THAT(colors(), testing::ElementsAre("#FF0000", "#FF0000", "#000000"));
  EXPECT_EQ(CountLogged("broken marker"), 1);
  Lua("Host.Gizmos.Selection = Host.SceneObject.Find('Camera')");
  EXPECT_THAT(colors(), testing::ElementsAre("#FF0000", "#FF0000", "#FFFFFF"));
}

}  // namespace
