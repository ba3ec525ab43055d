/*
 * Checks UI layout, drawing and hit testing against one another on a canvas of 800 by 600 with its
 * origin at the bottom left. Tests build objects from JSON, change them through their components,
 * then read pixels with ColorAt and hit lists with HitsAt, often at the same point, so that
 * picture and touch area stay together. A rect written as {} is 100 by 100 in the middle, from 350
 * to 450 across and 250 to 350 up, and many expected numbers start from there.
 */
#include "host/device/screen.h"
#include "host/gui/canvas_group.h"
#include "host/gui/event_system.h"
#include "host/gui/image.h"
#include "host/gui/rebuild_queue.h"
#include "support/ui_test.h"

namespace host {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CanvasTest : public test::UiTest {
 protected:
  // Keeps the order of RaycastAll, front first, so ElementsAre checks the stacking as well as what
  // was hit.
  static std::vector<std::string> HitsAt(float x, float y) {
    std::vector<std::string> names;
    for (const GraphicHit& hit : EventSystem::RaycastAll({x, y})) names.push_back(hit.object->Name());
    return names;
  }
};

// Named anchors also place the pivot: TopLeft at [10, -20] has its top at 600 - 20 = 580, so a
// height of 40 starts at 540. Margins run left, bottom, right, top, which gives Stretch 800 - 1 -
// 3 = 796 by 600 - 2 - 4 = 594. The last case lies above the canvas, as pivot [1, 0] puts its
// bottom right corner on the canvas's top right.
TEST_F(CanvasTest, EveryWayOfWritingARectLandsWhereItSaysAndSoDoesItsCopy) {
  const std::pair<std::string_view, Rect> cases[] = {
      {"{}", {350, 250, 100, 100}},
      {R"({"anchor": "TopLeft", "position": [10, -20], "size": [30, 40]})", {10, 540, 30, 40}},
      {R"({"anchor": "Stretch", "margin": [1, 2, 3, 4]})", {1, 2, 796, 594}},
      {R"({"anchor": "StretchBottom", "margin": 10, "size": [0, 50], "position": [0, 5]})", {10, 5, 780, 50}},
      {R"({"anchor": [0.5, 0, 1, 0.5]})", {400, 0, 400, 300}},
      {R"({"anchor": [1, 1], "pivot": [1, 0]})", {700, 600, 100, 100}},
  };
  for (const auto& [json, expected] : cases) {
    SceneObject& object = Show(fmt::format(R"({{"name": "A", "rect": {}}})", json));
    EXPECT_EQ(object.GetComponent<RectTransform>()->ScreenBounds(nullptr), expected) << json;
    EXPECT_EQ(object.Instantiate(&canvas.GetTransform()).GetComponent<RectTransform>()->ScreenBounds(nullptr), expected)
        << json;
  }
  EXPECT_THROW(Show(R"({"name": "A", "rect": {"anchor": "Middle"}})"), ValueError);
}

TEST_F(CanvasTest, ARectFollowsItsParentEvenWhileInactiveAndKeepsItsPositionsInStep) {
  Show(
      R"({"name": "Outer", "rect": {}, "children": [{"name": "Inner", "active": false, "rect": {"anchor": "StretchRight"}}]})");
  RectTransform& inner = Get<RectTransform>("Inner");
  // Inner keeps its width of 100 and takes the new height. Its pivot sits on Outer's right edge,
  // 300 / 2 = 150 from the centre.
  Get<RectTransform>("Outer").SetSize({300, 200});
  EXPECT_THAT(inner.Size(), Near(100, 200));
  EXPECT_THAT(inner.LocalPosition(), Near(150, 0, 0));

  // The edge is at 150, so a local x of 140 must read back as an anchored x of -10.
  inner.SetLocalPosition({140, 5, 0});
  EXPECT_THAT(inner.AnchoredPosition(), Near(-10, 5));
  // What survives Keep::Local is the anchored offset: the canvas's right edge is 400 from its
  // centre, and 400 - 10 = 390.
  inner.SetParent(&canvas.GetTransform(), Keep::Local);
  EXPECT_THAT(inner.LocalPosition(), Near(390, 5, 0));
}

TEST_F(CanvasTest, TheScalerAndTheCameraKeepDrawingAndHitsTogether) {
  CanvasScaler& scaler = canvas.Owner().AddComponent<CanvasScaler>();
  // The screen is 2 times the reference across and 6 times up. The default match follows the
  // width, so 800 / 2 by 600 / 2 units remain.
  scaler.SetReferenceResolution({400, 100});
  EXPECT_THAT(canvas.LocalRect().Size(), Near(400, 300));
  Show(R"({"name": "Corner", "rect": {"anchor": "TopRight", "size": [10, 10]}, "components": [{"type": "Image"}]})");
  // Following the height makes the scale 6, so Corner's 10 units cover 60 pixels and begin at 800
  // - 60 = 740. Narrowing the screen to 700 later leaves the height and the scale alone and moves
  // that edge to 640.
  scaler.SetMatch(1);

  // Probes one pixel to either side of Corner's left edge. Frames run first so that a changed
  // scaler, camera or screen size takes effect.
  const auto expect_corner_from = [&](int x) {
    RunFrames();
    EXPECT_EQ(ColorAt(x + 1, 590), "#FFFFFF");
    EXPECT_EQ(ColorAt(x - 1, 590), "#000000");
    EXPECT_THAT(HitsAt(x + 1, 590), ElementsAre("Corner"));
    EXPECT_THAT(HitsAt(x - 1, 590), IsEmpty());
  };
  expect_corner_from(740);
  Camera& camera = UseCamera();
  expect_corner_from(740);
  camera.SetOrthographic(false);
  camera.GetTransform().SetEulerAngles({20, 30, 0});
  Screen::SetSize(700, 600);
  expect_corner_from(640);
}

TEST_F(CanvasTest, WhatIsInFrontIsDrawnLastAndHitFirst) {
  // Raised comes before its sibling Child and would lie under it, but its own Canvas with sorting
  // order 1 lifts it above. Ghost covers (420, 300) too, yet is no raycast target and must be
  // missing from the list.
  Show(R"({"name": "Back", "rect": {}, "components": [{"type": "Image", "color": "#FF0000"}], "children": [
      {"name": "Raised", "rect": {}, "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 1}, {"type": "Image", "color": "#0000FF"}]},
      {"name": "Child", "rect": {}, "components": [{"type": "Image", "color": "#00FF00"}]},
      {"name": "Ghost", "rect": {"size": [2, 2], "position": [20, 0]}, "components": [{"type": "Image", "raycastTarget": false}]}]})");
  EXPECT_THAT(HitsAt(420, 300), ElementsAre("Raised", "Child", "Back"));
  EXPECT_EQ(ColorAt(400, 300), "#0000FF");

  Get<Canvas>("Raised").SetEnabled(false);
  EXPECT_EQ(ColorAt(400, 300), "#00FF00");
  // A zero scale leaves Child no area to draw or to hit, which uncovers Back.
  Named("Child").GetTransform().SetLocalScale({});
  EXPECT_THAT(HitsAt(400, 300), ElementsAre("Back"));
  EXPECT_EQ(ColorAt(400, 300), "#FF0000");
}

TEST_F(CanvasTest, ACanvasAndATextInTheWorldAreSeenThroughTheMainCamera) {
  // At 90 degrees the view reaches 10 units up at a distance of 10, so a unit is 300 / 10 = 30
  // pixels. Sign spans x from 4 to 6, pixels 520 to 580, and Words is centred on 400 - 5 * 30 =
  // 250.
  SceneObject& eye =
      Spawn(R"({"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 90}]})");
  Spawn(
      R"({"name": "Sign", "rect": {"position": [5, 0], "z": 10, "size": [2, 2]}, "components": [{"type": "Canvas", "mode": "World"}, {"type": "Image"}]})");
  Show(R"({"name": "Words", "transform": {"position": [-5, 0, 10]}, "components": [
      {"type": "WorldText", "font": "DejaVuSans", "fontSize": 2, "text": "█", "color": "#FF0000", "alignment": "Center"}]})",
       &eye.GetTransform());
  EXPECT_EQ(ColorAt(250, 300), "#FF0000");
  EXPECT_EQ(ColorAt(575, 300), "#FFFFFF");
  EXPECT_THAT(HitsAt(575, 300), ElementsAre("Sign"));
  EXPECT_THAT(HitsAt(585, 300), IsEmpty());
  eye.SetActive(false);
  EXPECT_THAT(HitsAt(575, 300), IsEmpty());
}

TEST_F(CanvasTest, GroupsAndClipsReachAllBelowThem) {
  // Wide is 400 across, but its parent's clip ends at 450, so pixel 449 is the last one drawn and
  // hit.
  Show(R"({"name": "Window", "rect": {}, "components": [{"type": "RectClip"}, {"type": "CanvasGroup"}], "children": [
      {"name": "Wide", "rect": {"size": [400, 400]}, "components": [{"type": "Image"}]}]})");
  EXPECT_EQ(ColorAt(449, 300), "#FFFFFF");
  EXPECT_EQ(ColorAt(450, 300), "#000000");
  EXPECT_THAT(HitsAt(449, 300), ElementsAre("Wide"));
  EXPECT_THAT(HitsAt(451, 300), IsEmpty());

  Get<CanvasGroup>("Window").SetAlpha(0.2f);
  Get<CanvasGroup>("Window").SetBlocksRaycasts(false);
  // White at alpha 0.2 over black is 0.2 * 255 = 51, or 33 in hex.
  EXPECT_EQ(ColorAt(400, 300), "#333333");
  EXPECT_THAT(HitsAt(400, 300), IsEmpty());
}

TEST_F(CanvasTest, TexturesReachTheScreenTexelForTexelHoweverTheyAreTurned) {
  const auto texture = std::make_shared<Texture>(6, 6, kBlack);
  texture->SetPixel(4, 5, {255, 0, 0, 255});
  Show(R"({"name": "Raw", "rect": {"size": [6, 6]}, "components": [{"type": "RawImage"}]})");
  RawImage& image = Get<RawImage>("Raw");
  image.SetTexture(texture);
  // Six texels on six pixels around (400, 300) begin at (397, 297), so texel (4, 5) lands on pixel
  // (401, 302).
  EXPECT_EQ(ColorAt(401, 302), "#FF0000");
  EXPECT_EQ(ColorAt(402, 302), "#000000");

  // The negative width mirrors the texture: column 4 shows up as column 5 - 4 = 1, at pixel 398.
  image.SetUVRect({1, 0, -1, 1});
  RunFrames();
  EXPECT_EQ(ColorAt(398, 302), "#FF0000");

  image.SetUVRect(kWholeTexture);
  image.GetTransform().SetLocalEulerAngles({0, 0, 90});
  image.GetRect().SetSize({60, 60});
  // Reddens the top right quarter of the texture already in use, with no second SetTexture, so the
  // edit itself has to reach the screen. The turn by 90 degrees carries that quarter to the top
  // left.
  for (int x = 3; x < 6; ++x) {
    for (int y = 3; y < 6; ++y) texture->SetPixel(x, y, {255, 0, 0, 255});
  }
  RunFrames();
  EXPECT_EQ(ColorAt(378, 322), "#FF0000");
  EXPECT_EQ(ColorAt(422, 322), "#000000");
}

TEST_F(CanvasTest, EachImageTypeCoversWhatItShould) {
  struct Case {
    std::string_view fields;
    int quads;
    Rect bounds;
  };
  // The sprite of 40 by 20 fills a rect of 100 by 100 around its pivot. Keeping the aspect gives
  // 100 by 50, slicing gives 3 * 3 quads or 8 without the centre, and tiling takes 100 / 40
  // rounded up times 100 / 20, which is 3 * 5 = 15. A fill of 0 must leave no vertices and empty
  // bounds.
  const Case cases[] = {
      {R"("preserveAspect": true)", 1, {-50, -25, 100, 50}},
      {R"("imageType": "Sliced")", 9, {-50, -50, 100, 100}},
      {R"("imageType": "Sliced", "fillCenter": false)", 8, {-50, -50, 100, 100}},
      {R"("imageType": "Tiled")", 15, {-50, -50, 100, 100}},
      {R"("imageType": "Filled", "fillAmount": 0.25)", 1, {-50, -50, 25, 100}},
      {R"("imageType": "Filled", "fillAmount": 0.25, "fillOrigin": "Top")", 1, {-50, 25, 100, 25}},
      {R"("imageType": "Filled", "fillAmount": 0)", 0, {}},
  };
  for (const Case& c : cases) {
    const UIMesh& mesh = Show(fmt::format(R"({{"name": "A", "rect": {{}}, "components": [{{"type": "Image", {},
        "sprite": {{"border": 4, "texture": {{"width": 40, "height": 20}}}}}}]}})",
                                          c.fields))
                             .GetComponent<Image>()
                             ->BuiltMesh();
    std::vector<Vector3> points;
    for (const Vertex& vertex : mesh.vertices) points.push_back(vertex.position);
    const Bounds bounds = Bounds::Around(points);
    EXPECT_EQ(mesh.VertexCount(), 4 * c.quads) << c.fields;
    EXPECT_EQ(Rect::FromCorners(bounds.min, bounds.max), c.bounds) << c.fields;
  }
}

TEST_F(CanvasTest, AMeshIsRebuiltOnceForAFramesChangesAndThenModified) {
  // Clears what the image has built, so a vertex count of 0 shows that modifiers run after the
  // image fills its mesh.
  struct Emptier : MeshModifier {
    void ModifyMesh(UIMesh& mesh) override {
      if (Enabled()) mesh.Clear();
    }
  };
  Image& image = *Show(R"({"name": "A", "rect": {}, "components": [{"type": "Image"}]})").GetComponent<Image>();
  const std::int64_t before = RebuildQueue::Current().Rebuilt().meshes;
  // Moving the rect does not change the mesh, and white is the colour the image already has, so
  // the count must stand still.
  image.GetRect().SetAnchoredPosition({5, 5});
  image.SetColor(kWhite);
  RunFrames(3);
  EXPECT_EQ(RebuildQueue::Current().Rebuilt().meshes, before);

  // The new size and the new modifier both call for a rebuild, but fall before the same frame and
  // must cost one.
  image.GetRect().SetSize({10, 10});
  Emptier& emptier = image.Owner().AddComponent<Emptier>();
  RunFrames(3);
  EXPECT_EQ(RebuildQueue::Current().Rebuilt().meshes, before + 1);
  EXPECT_EQ(image.BuiltMesh().VertexCount(), 0);
  emptier.DestroyNow();
  RunFrames();
  EXPECT_EQ(image.BuiltMesh().VertexCount(), 4);
}

TEST_F(CanvasTest, AScriptBuildsAScreenAndIsToldWhenARectIsMissing) {
  SetGlobal("canvas", &canvas);
  // plain is a global so that the LuaError chunk below can reach it, while object ends with this
  // chunk. Stretch(10) leaves a margin of 10, so pixel (10, 10) is the first one inside.
  Lua(R"(
    local object = Host.RectTransform.NewObject("Made", canvas.Transform)
    object.Transform:Stretch(10)
    object:AddComponent(Host.Image).Color = {r = 1, g = 0, b = 0, a = 1}
    plain = Host.SceneObject.New("Plain", canvas.Transform):AddComponent(Host.Image))");
  RunFrames();
  EXPECT_EQ(ColorAt(10, 10), "#FF0000");
  EXPECT_THAT(HitsAt(400, 300), ElementsAre("Made"));
  EXPECT_THAT(LuaError("return plain.Rect"), HasSubstr("needs a rect"));
}

}  // namespace
}  // namespace host
