/*
 * Builds images whose mesh is not a plain rectangle and checks the vertices, the covered area and
 * the points that take a touch. MeshOf shows one shape at a time and hands out its mesh, AreaOf
 * sums the triangles, and Hits asks the event system at a point counted from the screen's centre.
 * The shapes are 100 by 100 by default, so their edges lie 50 from their middle. The last tests
 * feed bare point lists to the polygon helpers that masks and meshes build on.
 */
#include "host/gui/event_system.h"
#include "support/ui_test.h"
#include "ui/images/mirror_image.h"
#include "ui/images/polygons.h"

namespace {

using host::Vector2;
using test::Near;
using testing::ElementsAre;

constexpr std::string_view kSprite = R"("sprite": {"texture": {"width": 64, "height": 32}})";

class ShapedImagesTest : public test::UiTest {
 protected:
  // The returned mesh belongs to the shape being shown. The next call destroys that shape, so a
  // reference from before must not be used after it.
  const host::UIMesh& MeshOf(std::string_view components) {
    if (shown) shown->DestroyNow();
    shown = Show(fmt::format(R"({{"name": "Shape", "rect": {{}}, "components": [{}]}})", components));
    return shown->GetComponent<host::Graphic>()->BuiltMesh();
  }
  static float AreaOf(const host::UIMesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](int k) { return Vector2(mesh.vertices.at(mesh.indices[i + k]).position); };
      // Area is signed and negative for clockwise corners, hence the subtraction. A triangle that
      // faces the wrong way lowers the sum, and overlaps raise it, so a matching total speaks for
      // a clean cover.
      area -= Triangulator({corner(0), corner(1), corner(2)}).Area();
    }
    return area;
  }
  static bool Hits(float x, float y) { return host::EventSystem::IsOverUI({kWidth / 2 + x, kHeight / 2 + y}); }

  host::Ref<host::SceneObject> shown;
};

TEST_F(ShapedImagesTest, AtlasImageIsOneInsetQuad) {
  const auto& mesh =
      MeshOf(fmt::format(R"({{"type": "AtlasImage", "imageType": "Tiled", "preserveAspect": true, {}}})", kSprite));
  ASSERT_EQ(mesh.VertexCount(), 4);
  // Keeping the 2 to 1 aspect in a 100 by 100 rectangle gives 100 by 50, so the corner is at 50,
  // 25. The texture is read up to two texels short of its far edges, and Tiled adds no further
  // quads.
  EXPECT_THAT(mesh.vertices[2].position, Near(50, 25, 0));
  EXPECT_THAT(mesh.vertices[2].uv, Near(62.0f / 64, 30.0f / 32));
}

TEST_F(ShapedImagesTest, CircleDrawsAndAnswersOnlyOnItsShape) {
  // A filled circle has one triangle for each of its 30 segments and a ring two. A fill above 1
  // counts as full, and no segments draw nothing and take no touch.
  for (const auto& [fields, triangles, middle, rim] : {std::tuple{R"("fill": true)", 30, true, true},
                                                       {R"("fill": false)", 60, false, true},
                                                       {R"("fillPercent": 0.5)", 14, false, true},
                                                       {R"("fillPercent": 1.5)", 30, true, true},
                                                       {R"("segements": 0)", 0, false, false}}) {
    SCOPED_TRACE(fields);
    EXPECT_EQ(MeshOf(fmt::format(R"({{"type": "Image", {}}}, {{"type": "CircleImage", {}}})", kSprite, fields))
                  .indices.size(),
              3 * triangles);
    // The first point is just below the centre, which the ring and the half circle leave out; the
    // second is near the top edge. The third is in the rectangle but about 64 from the centre,
    // outside the radius of 50.
    EXPECT_EQ(Hits(0, -1), middle);
    EXPECT_EQ(Hits(0, 47), rim);
    EXPECT_FALSE(Hits(45, 45));
  }
}

TEST_F(ShapedImagesTest, EveryMirrorLayoutCoversItsRectangleSymmetrically) {
  for (const int type : {0, 1, 2}) {
    // Borders of 30 on both sides need 60, more than the 50 of a mirrored half, and must still
    // neither leave gaps nor overlap.
    for (const char* border :
         {"0", "4", "[4, 0, 0, 0]", "[0, 4, 0, 0]", "[0, 0, 4, 0]", "[0, 0, 0, 4]", "[30, 4, 30, 4]"}) {
      SCOPED_TRACE(fmt::format("type {}, border {}", type, border));
      const auto& mesh = MeshOf(fmt::format(R"({{"type": "MirrorImage", "_mirrorType": {}, "imageType": "Sliced",
          "sprite": {{"texture": {{"width": 64, "height": 32}}, "border": {}}}}})",
                                            type, border));
      EXPECT_NEAR(AreaOf(mesh), 100 * 100, 0.1);
      // Type 0 mirrors across x, type 1 across y and type 2 across both. Each vertex needs a
      // partner at the mirrored place with the same texture point.
      const host::Vector3 flip(type == 1 ? 1 : -1, type == 0 ? 1 : -1, 1);
      for (const host::Vertex& vertex : mesh.vertices) {
        EXPECT_TRUE(std::ranges::any_of(mesh.vertices, [&](const host::Vertex& twin) {
          return host::NearlyEqual(twin.position, vertex.position * flip) && twin.uv == vertex.uv;
        }));
      }
    }
  }
  SetGlobal("image", Get<MirrorImage>("Shape"));
  Lua("image.mirrorType = MirrorImage.MirrorType.Vertical image:SetNativeSize()");
  // The mirrored direction doubles, so a sprite of 64 by 32 becomes 64 by 64.
  EXPECT_THAT(Get<host::RectTransform>("Shape").Size(), Near(64, 64));
}

TEST_F(ShapedImagesTest, MaskShapesThePictureAndTheTouches) {
  // With its pivot at the corner the picture covers 0 to 100 on both axes, while the mask reaches
  // 50. They share 50 by 50, which is 2500; without the rebuild the picture keeps its full 10000.
  for (const auto& [clipped, area] : {std::pair{true, 2500}, {false, 10000}}) {
    host::SceneObject& mask = Show(fmt::format(R"({{"name": "Mask", "rect": {{}}, "components": [{{"type": "MeshMask",
        "vertices": [[-50, -50], [-50, 50], [50, 50], [50, -50]], "triangles": [0, 1, 2, 2, 3, 0]}}],
      "children": [{{"name": "Shape", "rect": {{"pivot": [0, 0]}}, "components": [{{"type": "Image", {}}},
        {{"type": "MeshImage", "isRebuildMeshMask": {}}}, {{"type": "MeshButton"}}]}}]}})",
                                               kSprite, clipped));
    EXPECT_EQ(Get<host::Image>("Shape").BuiltMesh().VertexCount(), 4);
    EXPECT_NEAR(AreaOf(Get<host::Image>("Shape").BuiltMesh()), area, 0.1);
    EXPECT_TRUE(Hits(25, 25));
    // This point is in the picture but outside the mask, and it must miss even when the whole
    // picture is drawn.
    EXPECT_FALSE(Hits(75, 25));
    mask.DestroyNow();
  }
}

TEST_F(ShapedImagesTest, MaskedRawImageShowsItsPartOfTheTextureAndFollowsItsOwnMoves) {
  Show(
      R"({"name": "Mask", "rect": {}, "components": [{"type": "MeshMask", "vertices": [[0, 0], [0, 50], [50, 0]], "triangles": [0, 1, 7]}],
      "children": [{"name": "Shape", "rect": {}, "components": [{"type": "RawImage", "texture": {"width": 4, "height": 4}},
                                                              {"type": "MeshRawImage"}]}]})");
  EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr("do not fit")));
  auto& image = Get<host::RawImage>("Shape");
  image.SetUVRect({0.5f, 0, 0.5f, 1});
  RunFrames();
  EXPECT_NEAR(AreaOf(image.BuiltMesh()), 1250, 0.1);
  // The mask's first corner is the middle of the image, so u is 0.5 + 0.5 * 0.5 = 0.75. Moving the
  // image by 50 brings its left edge there, and u drops to 0.5 while the shape stays with the
  // mask.
  EXPECT_THAT(image.BuiltMesh().vertices.at(0).uv, Near(0.75f, 0.5f));
  image.GetRect().SetAnchoredPosition({50, 0});
  RunFrames();
  EXPECT_THAT(image.BuiltMesh().vertices.at(0).uv, Near(0.5f, 0.5f));
}

TEST(PolygonsTest, TrianglesComeOutClockwise) {
  // The corners run counterclockwise here, so the indices come out in reverse. Points on one line
  // enclose nothing and give no triangles.
  EXPECT_THAT(Triangulator({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Triangulate(), ElementsAre(3, 2, 1, 1, 0, 3));
  EXPECT_THAT(Triangulator({{0, 0}, {0, 1}, {1, 1}, {1, 0}}).Triangulate(), ElementsAre(0, 1, 2, 2, 3, 0));
  EXPECT_THAT(Triangulator({{0, 0}, {1, 1}, {2, 2}}).Triangulate(), ElementsAre());
}

TEST(PolygonsTest, OutlineEndsOnRepeatedAndCollinearPoints) {
  const Polygon square{{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}};
  // The outline runs clockwise and repeats its first point at the end. Points on an edge, inside
  // or given twice are dropped.
  EXPECT_EQ(EdgeUtil::CreateConvexOutside({{0, 0}, {2, 0}, {1, 0}, {2, 2}, {2, 2}, {1, 1}, {0, 2}, {0, 1}, {0, 0}}),
            square);
  // Points on one line give a path out and back, and a single distinct point stands alone without
  // being repeated.
  EXPECT_EQ(EdgeUtil::CreateConvexOutside({{1, 1}, {0, 0}, {2, 2}}), (Polygon{{0, 0}, {2, 2}, {0, 0}}));
  EXPECT_EQ(EdgeUtil::CreateConvexOutside({{1, 1}, {1, 1}}), (Polygon{{1, 1}}));
}

}  // namespace
