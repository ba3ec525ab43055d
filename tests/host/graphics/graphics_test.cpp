/*
 * Draws small scenes and checks the pixels that come out, along with PNG files, camera
 * conversions, meshes, materials and screen capture. The helpers put JSON fragments into scene
 * text and spawn it, after which a test changes the objects and reads colours again at chosen
 * points of an 800 by 600 screen, counted from the bottom left. Expected points follow from the
 * camera: an orthographic size of 3 gives 100 pixels to the unit. Some tests stop short of the
 * screen and look at a draw list, a Lua script or a texture instead.
 */
#include "host/graphics/camera.h"
#include "host/graphics/draw_list.h"
#include "host/graphics/material.h"
#include "host/graphics/mesh_renderer.h"
#include "host/graphics/sprite.h"
#include "support/ui_test.h"

namespace host {
namespace {

using test::Near;

class GraphicsTest : public test::UiTest {
 protected:
  // Doubled braces are literal ones to fmt. The fields go straight after the type, so a non-empty
  // fragment has to begin with a comma.
  static Camera& MakeCamera(std::string_view fields = "") {
    return *Spawn(fmt::format(R"({{"name": "Eye", "tag": "MainCamera", "components": [{{"type": "Camera"{}}}]}})",
                              fields))
                .GetComponent<Camera>();
  }

  static SceneObject& MakeQuad(std::string_view color, std::string_view transform) {
    return Spawn(fmt::format(R"({{"name": "Quad", "transform": {{{}}}, "components": [{{"type": "MeshRenderer",
        "mesh": {{"shape": "Quad"}}, "materials": [{{"colors": {{"_Color": "{}"}}}}]}}]}})",
                             transform, color));
  }
};

TEST_F(GraphicsTest, APictureSurvivesPngAndDamagedFilesAreRefused) {
  Texture texture(3, 2, kBlack);
  texture.SetPixel(2, 0, {10, 20, 30, 40});
  const std::string png = texture.ToPng();
  const std::shared_ptr<Texture> read = Texture::FromPng(png);
  EXPECT_EQ(read->Size(), Vector2(3, 2));
  EXPECT_EQ(read->GetPixel(2, 0), (Pixel{10, 20, 30, 40}));
  EXPECT_EQ(read->GetPixel(2, 1), (Pixel{0, 0, 0, 255}));
  EXPECT_THROW(read->GetPixel(3, 0), std::out_of_range);

  // Empty, not an image, and a real image cut in half: each must throw, whichever reader gets it.
  for (const std::string& damaged : {std::string(), std::string("no picture"), png.substr(0, png.size() / 2)}) {
    EXPECT_THROW(Texture::FromPng(damaged), std::runtime_error);
    EXPECT_THROW(Font::FromTtf(damaged), std::runtime_error);
  }
}

TEST_F(GraphicsTest, CameraConversionsAgreeWithEachOther) {
  Camera& camera = MakeCamera(R"(, "fieldOfView": 90)");
  // At 90 degrees and depth 10, half the height is 10 units or 300 pixels, so 5 units are 150
  // pixels from the centre at (400, 300). The third value is the depth.
  EXPECT_THAT(camera.WorldToScreenPoint({5, 5, 10}), Near(550, 450, 10));

  camera.GetTransform().SetPosition({1, 2, 3});
  camera.GetTransform().SetEulerAngles({10, 20, 0});
  for (const bool orthographic : {false, true}) {
    camera.SetOrthographic(orthographic);
    const Vector3 world(3, 1, 9);
    const Vector3 screen = camera.WorldToScreenPoint(world);
    EXPECT_THAT(camera.ScreenToWorldPoint(screen), Near(world));
    const Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, world)), Near(world));
  }

  EXPECT_EQ(Camera::Main(), &camera);
  camera.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(GraphicsTest, NearerMeshesCoverFartherOnesUnlessAnOrderOrMaskSaysOtherwise) {
  Camera& camera = MakeCamera(R"(, "background": "#000080")");
  MakeQuad("#FF0000", R"("position": [0, 0, 2])");
  SceneObject& far = MakeQuad("#00FF00", R"("position": [0, 0, 5], "scale": [4, 4, 1])");
  // Behind the camera, and large enough to fill the picture if it were not left out.
  MakeQuad("#FFFFFF", R"("position": [0, 0, -1], "scale": [9, 9, 1])");
  EXPECT_EQ(ColorAt(400, 300), "#FF0000");
  EXPECT_EQ(ColorAt(580, 300), "#00FF00");
  EXPECT_EQ(ColorAt(5, 5), "#000080");

  far.GetComponent<Renderer>()->SetSortingOrder(1);
  EXPECT_EQ(ColorAt(400, 300), "#00FF00");
  far.SetLayer(3);
  // Mask 1 keeps layer 0 alone, so the quad just moved to layer 3 is gone.
  camera.SetCullingMask(1);
  EXPECT_EQ(ColorAt(400, 300), "#FF0000");

  // Drawn after the first camera and showing no layer itself, it keeps the earlier picture until
  // its clear mode becomes a solid colour.
  Camera& later = MakeCamera(R"(, "depth": 1, "cullingMask": 0, "clear": "DepthOnly")");
  EXPECT_EQ(ColorAt(400, 300), "#FF0000");
  later.SetClearMode(ClearMode::SolidColor);
  EXPECT_EQ(ColorAt(400, 300), "#000000");
}

TEST_F(GraphicsTest, AFloorThatPassesUnderTheCameraIsCutAtTheNearPlane) {
  MakeCamera();
  // The floor runs from 250 units behind the camera to 250 in front, so its triangles have to be
  // cut, not dropped, for the lower part of the picture to show green.
  MakeQuad("#00FF00", R"("position": [0, -1, 0], "rotation": [90, 0, 0], "scale": [500, 500, 1])");
  EXPECT_EQ(ColorAt(400, 20), "#00FF00");
  EXPECT_EQ(ColorAt(400, 580), "#000000");
}

TEST_F(GraphicsTest, LinesAndSpritesAreDrawnAndBrokenMeshesAreNot) {
  MakeCamera(R"(, "orthographic": true, "orthographicSize": 3)");
  Spawn(R"({"name": "Line", "components": [{"type": "LineRenderer", "positions": [[-2, 2, 1], [2, 2, 1]]}]})");
  Spawn(R"({"name": "Sprite", "transform": {"position": [0, -2, 1]}, "components": [
      {"type": "SpriteRenderer", "sprite": {"pixelsPerUnit": 4, "texture": {"width": 4, "height": 4, "color": "#0000FF"}}}]})");
  Mesh& mesh = *MakeQuad("#FF0000", R"("position": [0, 0, 1])").GetComponent<MeshRenderer>()->OwnMesh();
  // Index 99 points past the vertices, and NaN gives a corner no position. Neither triangle may be
  // drawn, so the centre stays black.
  mesh.triangles[0] = 99;
  mesh.vertices[3].x = std::numeric_limits<float>::quiet_NaN();

  EXPECT_EQ(ColorAt(400, 500), "#FFFFFF");
  // The sprite is 4 / 4 = 1 unit or 100 pixels wide, from 350 to 450, so 445 is inside and 455
  // outside.
  EXPECT_EQ(ColorAt(445, 100), "#0000FF");
  EXPECT_EQ(ColorAt(455, 100), "#000000");
  EXPECT_EQ(ColorAt(400, 300), "#000000");
}

TEST_F(GraphicsTest, OnlyAMaterialThatCullsHidesTheBackOfATriangle) {
  const Vertex corners[] = {{{10, 10, 0}}, {{10, 20, 0}}, {{20, 10, 0}}};
  const auto drawn = [&](const Material& material, std::array<int, 3> winding) {
    DrawList list(nullptr);
    list.Add(corners, winding, Matrix4(1), Paint::From(&material));
    return !list.Sorted().empty();
  };
  const auto material = std::make_shared<Material>();
  EXPECT_TRUE(drawn(*material, {0, 2, 1}));
  material->SetKeyword("CULL_BACK", true);
  EXPECT_TRUE(drawn(*material, {0, 1, 2}));
  EXPECT_FALSE(drawn(*material, {0, 2, 1}));
}

TEST_F(GraphicsTest, AHugeTexturedTriangleStaysInsideItsTexture) {
  MakeCamera(R"(, "orthographic": true, "orthographicSize": 3)");
  SceneObject& sprite =
      Spawn(R"({"name": "Sprite", "transform": {"position": [0, 0, 1], "rotation": [0, 0, 10]}, "components": [
      {"type": "SpriteRenderer", "sprite": {"pixelsPerUnit": 100, "texture": {"width": 1024, "height": 1024, "color": "#0000FF"}}}]})");
  // At 1.2 the 1024-pixel sprite is about 1229 pixels wide and at 3 it is 3072, so the points near
  // the screen's corners lie on it both times.
  for (const float scale : {1.2f, 3.0f}) {
    sprite.GetTransform().SetLocalScale(Vector3(scale));
    for (const auto& [x, y] : {std::pair{30, 40}, {770, 40}, {770, 560}}) EXPECT_EQ(ColorAt(x, y), "#0000FF") << scale;
  }
}

TEST_F(GraphicsTest, EveryTriangleOfAFlatGridSeenStraightOnIsDrawnWhateverItsOrder) {
  // The two triangles of each cell, over its corners: a and b in one row, c and d in the next.
  constexpr std::array<std::string_view, 4> kOrders{"acbbcd", "acdbad", "abddca", "bdccab"};
  constexpr int kCells = 4;
  // At a hundred pixels to the unit, the grid's two units fill this square in the middle of the screen.
  constexpr int kLeft = 300, kBottom = 200, kSide = 200;
  MakeCamera(R"(, "orthographic": true, "orthographicSize": 3, "background": "#000000")");
  auto& renderer = *Spawn(R"({"name": "Grid", "transform": {"position": [0, 0, 5], "scale": [2, 2, 1]},
      "components": [{"type": "MeshRenderer"}]})")
                        .GetComponent<MeshRenderer>();
  Mesh& grid = *renderer.OwnMesh();
  // A rim of another colour, like a decal's faded edge: SDL copies no cell that touches it, and so pairs the triangles
  // after such a cell out of step.
  for (int row = 0; row <= kCells; ++row) {
    for (int column = 0; column <= kCells; ++column) {
      const Vector2 share = Vector2(column, row) / static_cast<float>(kCells);
      grid.vertices.emplace_back(share - 0.5f, 0);
      grid.uv.push_back(share);
      // Either remainder is 0 just on the first and last row or column, which makes the rim.
      grid.colors.push_back(row % kCells && column % kCells ? kWhite : Color{0.25f, 0.5f, 1, 1});
    }
  }
  // Below, only the triangles change, so bounds worked out once stay right.
  grid.RecalculateBounds();
  // The large texture has its triangles cut up before they are drawn.
  const auto plain = std::make_shared<Material>(), textured = std::make_shared<Material>(),
             large = std::make_shared<Material>();
  textured->SetTexture(Material::kMainTexture, std::make_shared<Texture>(8, 8));
  large->SetTexture(Material::kMainTexture, std::make_shared<Texture>(2048, 2048));
  const Pixel background = Pixel::From(kBlack);

  for (const std::string_view order : kOrders) {
    for (const bool reversed : {false, true}) {
      grid.triangles.clear();
      std::string names(order);
      // Swaps the last two corners of both triangles, which turns the winding round: "acbbcd"
      // becomes "abcbdc".
      if (reversed) names = {names[0], names[2], names[1], names[3], names[5], names[4]};
      for (int cell = 0; cell < kCells * kCells; ++cell) {
        // A row has five vertices but four cells, so one is skipped per row done: cell 5 starts at
        // vertex 6, with corners 6, 7, 11 and 12.
        const int a = cell + cell / kCells;
        const std::array corners{a, a + 1, a + kCells + 1, a + kCells + 2};
        for (const char name : names) grid.triangles.push_back(corners[name - 'a']);
      }
      for (const float turn : {0.0f, 180.0f}) {
        renderer.GetTransform().SetEulerAngles({0, turn, 0});
        for (const auto& material : {plain, textured, large}) {
          renderer.SetSharedMaterial(material);
          const std::shared_ptr<Texture> picture = Display::Capture();
          int holes = 0;
          for (int y = kBottom; y < kBottom + kSide; ++y) {
            // The grid has no black in its colours, so each black pixel in its square is a gap.
            for (int x = kLeft; x < kLeft + kSide; ++x) holes += picture->GetPixel(x, y) == background;
          }
          EXPECT_EQ(holes, 0) << order << (reversed ? " reversed" : "") << (turn ? " from behind" : "")
                              << (material == plain      ? ""
                                  : material == textured ? " textured"
                                                         : " large");
        }
      }
    }
  }
}

TEST_F(GraphicsTest, ACameraEffectCoversItsCamerasPictureButNotTheOverlay) {
  struct Veil : Component, CameraEffect {
    void OnCameraDrawn(DrawList& screen) override {
      screen.AddQuad(Rect::FromCorners({}, ScreenSize()), kWholeTexture, Matrix4(1), {.tint = {0, 0, 1, 1}});
    }
  };
  MakeCamera().Owner().AddComponent<Veil>();
  Show(R"({"name": "Panel", "rect": {}, "components": [{"type": "Image"}]})");
  EXPECT_EQ(ColorAt(5, 5), "#0000FF");
  EXPECT_EQ(ColorAt(400, 300), "#FFFFFF");
}

TEST_F(GraphicsTest, ARenderersOwnMaterialIsNotThatOfItsCopies) {
  SceneObject& original = MakeQuad("#FF0000", "");
  SetGlobal("a", original.GetComponent<Renderer>());
  SetGlobal("b", original.Instantiate().GetComponent<Renderer>());
  // Setting a value through a's own material must leave alone the shared one that b uses, while
  // the own one keeps the red it started with.
  Lua(R"(
    assert(a.SharedMaterial == b.SharedMaterial)
    a.OwnMaterial:SetFloat("_Force", 2)
    assert(a.OwnMaterial:GetFloat("_Force") == 2 and a.OwnMaterial:GetColor("_Color").r == 1)
    assert(not b.SharedMaterial:HasProperty("_Force")))");
}

TEST_F(GraphicsTest, APartOfTheScreenIsReadFromTheBottomLeftAndNeverFromOutside) {
  Show(
      R"({"name": "Dot", "rect": {"anchor": "BottomLeft", "position": [10, 20], "size": [1, 1]}, "components": [{"type": "Image"}]})");
  // The part starts at (9, 18), so the dot at (10, 20) lands on (1, 2).
  const std::shared_ptr<Texture> part = Display::Capture(9, 18, 3, 4);
  EXPECT_EQ(part->GetPixel(1, 2).r, 255);
  EXPECT_EQ(part->GetPixel(1, 1).r, 0);
  // Columns 799 and 800 are asked for, but 799 is the last.
  EXPECT_THROW(Display::Capture(799, 0, 2, 1), std::out_of_range);
  EXPECT_THROW(Display::Capture(0, 0, 0, 1), std::out_of_range);
}

}  // namespace
}  // namespace host
