/*
 * Runs the camera-bound UI pieces against cameras spawned from JSON, driving them partly through
 * Lua and partly through C++, and reads the results back as world, screen or viewport positions.
 * Followers and labels update with the frames, so frames have to run between a move and the check
 * on it. The anchor differs: it places its model within the call itself.
 */
#include "support/ui_test.h"
#include "ui/cameras/camera_manager.h"
#include "ui/cameras/character_anchor.h"

namespace {

using test::Near;

class FollowersTest : public test::UiTest {
 protected:
  /// At the origin, looking along z, and seeing only the default layer.
  static host::Camera& SpawnMainCamera() {
    return *Spawn(R"({"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 90,
                      "farClip": 50}]})")
                .GetComponent<host::Camera>();
  }
};

TEST_F(FollowersTest, TheRegistryFindsCamerasAgainOnceTheyAreGone) {
  EXPECT_TRUE(Lua<bool>("cameras = CameraManager.Instance; return cameras.UiCamera == nil"));
  SpawnMainCamera();
  // Reading the camera through the manager before destroying it lets a remembered reference go
  // stale, which the lookup below has to survive.
  CameraManager::Instance().MainCamera()->Owner().DestroyNow();
  const host::Camera& main = SpawnMainCamera();
  const host::Camera& ui = UseCamera();
  EXPECT_EQ(Lua<host::Camera*>("return cameras.MainCamera"), &main);

  Lua("cameras:ChangeUICameraRender(false); cameras:ChangeUICameraRender(true); CameraManager.Destroy()");
  EXPECT_EQ(ui.GetClearMode(), host::ClearMode::DepthOnly);
  EXPECT_EQ(ui.Background(), host::kBlack);
  EXPECT_TRUE(Lua<bool>("return not Host.IsAlive(cameras) and CameraManager.Instance.UiCamera ~= nil"));
}

TEST_F(FollowersTest, AFollowerTracksItsTargetAndHidesItsMarkerOutOfView) {
  SpawnMainCamera();
  const host::Camera& ui = UseCamera();
  host::Transform& target = Spawn(R"({"name": "unit", "transform": {"position": [0, 4, 10]}})").GetTransform();
  const host::SceneObject& pin = Show(R"({"name": "pin", "rect": {}, "components": [{"type": "FollowTarget"}],
                                          "children": [{"name": "marker", "rect": {}}]})");
  Lua("local follower = Host.SceneObject.Find('pin'):GetComponent(FollowTarget);"
      "follower.target, follower.offSet = Host.SceneObject.Find('unit').Transform, {y = 1}");
  // With the offset the point is 5 up at depth 10, where a 90 degree view reaches 10 up, so the
  // pin belongs at 0.75 of the height.
  RunFrames();
  EXPECT_NEAR(ui.WorldToScreenPoint(pin.GetTransform().Position()).y, kHeight * 0.75, 0.1);
  EXPECT_TRUE(Named("marker").ActiveSelf());

  // Depth 60 lies past the far clip of 50, so the marker is hidden, yet the pin still moves: -1
  // plus the offset of 1 is 0, the middle of the screen.
  target.SetPosition({0, -1, 60});
  RunFrames();
  EXPECT_NEAR(ui.WorldToScreenPoint(pin.GetTransform().Position()).y, kHeight / 2, 0.1);
  EXPECT_FALSE(Named("marker").ActiveSelf());
}

TEST_F(FollowersTest, EveryLabelTurnsWithTheCameraAndOnlyAMovingOneFollows) {
  host::Transform& camera = SpawnMainCamera().GetTransform();
  host::Transform& squad = Spawn(R"({"name": "squad", "transform": {"position": [0, 0, 18]},
                                     "children": [{"name": "a"}, {"name": "b"}]})")
                               .GetTransform();
  const host::Transform& bar =
      Spawn(R"({"name": "bar", "components": [{"type": "HealthBarRotation"}]})").GetTransform();
  // The labels differ in their target and the static flag alone, and both targets start at the
  // same place, so a later gap between them comes from that flag.
  Lua(R"(
    for name, static in pairs({a = true, b = false}) do
      local label = Host.SceneObject.New("label " .. name):AddComponent(LookAtCamera)
      label:Init(Host.SceneObject.Find(name).Transform, nil, {y = 0}, static, 2, true)
    end
  )");
  RunFrames(2);
  const host::Transform& still = host::SceneObject::Find("label a")->GetTransform();
  const host::Transform& moving = host::SceneObject::Find("label b")->GetTransform();
  EXPECT_THAT(still.LocalScale(), Near(2, 2, 2));

  squad.SetPosition({1, 0, 18});
  camera.SetEulerAngles({0, 10, 0});
  RunFrames();
  // The static label keeps the place its target had at first, but it still turns with the camera
  // like the others.
  EXPECT_THAT(still.Position(), Near(0, 0, 18));
  EXPECT_THAT(moving.Position(), Near(1, 0, 18));
  for (const host::Transform* turned : {&still, &moving, &bar}) EXPECT_THAT(turned->EulerAngles(), Near(0, 10, 0));
}

TEST_F(FollowersTest, AnAnchoredModelShowsWhereItWasAskedToAndConvertsBack) {
  host::Camera& camera = SpawnMainCamera();
  camera.GetTransform().SetEulerAngles({0, 40, 0});
  auto& anchor = *Spawn(R"({"name": "hero", "components": [{"type": "CharacterAnchor", "x": 0.25, "y": 0.1,
      "heightFill": 0.5}, {"type": "SkinnedMeshRenderer", "mesh": {"shape": "Cube"}}]})")
                      .GetComponent<CharacterAnchor>();
  anchor.SetModelPosture();
  EXPECT_THAT(Errors(), testing::ElementsAre("RenderCamera is null!"));

  for (const float angle : {0.0f, -30.0f}) {
    anchor.modelRotAngle = angle;
    anchor.SetModelCamera(&camera);
    // A 90 degree view is twice as tall as its depth, so a cube one unit tall fills half of it at
    // depth 1.
    EXPECT_THAT(camera.WorldToViewportPoint(anchor.GetTransform().Position()), Near(0.25f, 0.1f, 1));
    // The fields are overwritten with 9 so that InverseConVert has to work them out from the
    // model's placement; values left standing would pass by themselves.
    anchor.x = anchor.y = anchor.heightFill = anchor.modelRotAngle = 9;
    anchor.InverseConVert();
    EXPECT_THAT(host::Vector4(anchor.x, anchor.y, anchor.heightFill, anchor.modelRotAngle),
                Near(host::Vector4(0.25f, 0.1f, 0.5f, angle)));
  }
}

}  // namespace
