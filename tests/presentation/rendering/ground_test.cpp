/*
 * Tests what is shown on the ground: footprints gathered into instanced draws, a battle grid given
 * to a projector as one vector per cell, and decal meshes shaped to the surface below them.
 * Footprints are set off by messages to the unit, the grid is driven from Lua, and decals are
 * built as frames pass. The fixtures spawn their scenes in member initializers, so these objects
 * exist before a test body runs.
 */
#include "host/base/environment.h"
#include "host/base/game_time.h"
#include "host/graphics/projector.h"
#include "presentation/rendering/ground/decal_maker.h"
#include "presentation/rendering/ground/footprints.h"
#include "presentation/rendering/ground/grid_proxy.h"
#include "presentation/rendering/ground/real_time_decal_maker.h"
#include "support/world_test.h"

namespace {

using test::Near;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

class FootprintTest : public test::WorldTest {
 protected:
  // Declared first because prints, the last member, is read from this object, and members are
  // initialized in declaration order. The two managers differ in Tag, and prints refers to the
  // draw of the second.
  host::SceneObject& camera = Spawn(R"({"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"},
      {"type": "FootprintManager", "Tag": "mammoth"}, {"type": "FootprintManager", "Tag": "human"}]})");
  host::SceneObject& ground =
      Spawn(R"({"name": "Ground", "components": [{"type": "BoxCollider", "size": [50, 0, 50]}]})");
  // The quarter turn carries the foot from z = 2 to x = 2, where the first print is expected.
  host::SceneObject& unit = Spawn(R"({"name": "Unit", "transform": {"rotation": [0, 90, 0]},
      "children": [{"name": "Foot", "transform": {"position": [0, 0.5, 2]}}],
      "components": [{"type": "Footprints", "leftFootBone": "#Foot", "rightFootBone": "#Foot"},
                     {"type": "FootprintsQuad", "backLeftFootBone": "#Foot"}]})");
  const host::InstancedDraw& prints = camera.GetComponents<FootprintManager>()[1]->Prints();
};

TEST_F(FootprintTest, PrintsLieOnTheGroundWithTheToesOutwards) {
  RunFrames(30);
  unit.SendMessage("AddLeftFootprint");
  unit.SendMessage("AddRightFootprint");
  unit.SendMessage("AddBackLeftFootprint");
  ASSERT_EQ(prints.instances.size(), 2);
  EXPECT_EQ(camera.GetComponent<FootprintManager>()->Prints().instances.size(), 1);
  // Column 1 of the matrix, the print's own up axis, points along the step because the print lies
  // flat. The unit faces 90 degrees, so a left print turned out by 3 to 6 degrees reads 84 to 87,
  // and a right one 93 to 96.
  const auto yaw = [&](int slot) {
    return glm::degrees(std::atan2(prints.instances[slot][1].x, prints.instances[slot][1].z));
  };
  EXPECT_THAT(yaw(0), AllOf(Ge(83.99), Le(87.01)));
  EXPECT_THAT(yaw(1), AllOf(Ge(92.99), Le(96.01)));
  EXPECT_THAT(host::Vector3(prints.instances[0][3]), Near(2, 0, 0));
  EXPECT_THAT(host::ScaleOf(prints.instances[0]).x, AllOf(Ge(0.399), Le(0.421)));
  EXPECT_NEAR(prints.properties.GetFloatArray("_Times")[1], 0.5, 1e-3);

  ground.GetTransform().SetEulerAngles({20, 0, 0});
  unit.SendMessage("AddLeftFootprint");
  EXPECT_THAT(host::RotationOf(prints.instances.at(2)) * -host::kForward, Near(ground.GetTransform().Up()));

  unit.GetTransform().SetPosition({0, 9, 0});
  unit.SendMessage("AddLeftFootprint");
  EXPECT_EQ(prints.instances.size(), 3) << "the ground is out of reach";
  // This also ends the life of what prints refers to, so the draw must not be read from here on.
  camera.DestroyNow();
  unit.SendMessage("AddLeftFootprint");
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(FootprintTest, NewestTakesThePlaceOfTheOldest) {
  RunFrames();
  for (int i = 0; i < FootprintManager::maxPrints; ++i) unit.SendMessage("AddLeftFootprint");
  unit.GetTransform().SetPosition({0, 0, 7});
  // One print more than the buffer holds wraps around to slot 0, while slot 1 keeps its older
  // print.
  unit.SendMessage("AddLeftFootprint");
  ASSERT_EQ(prints.instances.size(), FootprintManager::maxPrints);
  EXPECT_NEAR(prints.instances[0][3].z, 7, 1e-3);
  EXPECT_NEAR(prints.instances[1][3].z, 0, 1e-3);
  const auto tiles = prints.properties.GetFloatArray("_Tiles");
  EXPECT_THAT(std::set(tiles.begin(), tiles.end()), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
}

class BattleGridTest : public test::WorldTest {
 protected:
  // The object is declared further down but is already spawned, since member initializers run
  // before this body.
  BattleGridTest() { SetGlobal("grid", object.GetComponent<GridProxy>()); }

  std::span<const host::Vector4> Shown() {
    return object.GetComponent<host::Projector>()->material->GetVectorArray("_MapData");
  }

  host::SceneObject& object =
      Spawn(R"({"name": "Grid", "components": [{"type": "Projector", "material": {}}, {"type": "GridProxy"}]})");
};

TEST_F(BattleGridTest, FrameCodesTellTheOpenSides) {
  // The lists are x, y pairs counted from 1, and the codes run along x first. The tens digit tells
  // the open sides along x: 1 lower, 2 higher, 3 both, 0 neither; the units digit does the same
  // along y, and -1 marks a cell not listed. For 1,1 and 2,1 the first cell has its neighbour at
  // higher x, hence 13, and the second mirrors it with 23. A map edge counts as open.
  const std::pair<std::string, std::vector<float>> cases[] = {
      {"2,2, 2,2", {-1, -1, -1, -1, 33, -1, -1, -1, -1}},
      {"1,1, 2,1", {13, 23, -1, -1, -1, -1, -1, -1, -1}},
      {"3,1, 3,2, 1,2", {-1, -1, 31, 33, -1, 32, -1, -1, -1}},
      {"1,1, 2,1, 3,1, 1,2, 2,2, 3,2, 1,3, 2,3, 3,3", {11, 1, 21, 10, 0, 20, 12, 2, 22}}};
  Lua("grid:InitWithMapSize(3, 3)");
  for (const auto& [cells, expected] : cases) {
    Lua("grid.DrawFrameGrids = {" + cells + "} grid:DrawFrame() grid:Apply()");
    std::vector<float> codes;
    for (const host::Vector4& record : Shown()) codes.push_back(record.w);
    EXPECT_EQ(codes, expected) << cells;
  }
}

TEST_F(BattleGridTest, ApplyShowsWhatWasWrittenSinceTheLast) {
  Lua("grid:InitWithMapSize(1, 2) grid.DrawFrameGrids:Add(1) grid.DrawFrameGrids:Add(2) grid:DrawFrame()"
      "grid:SetGridColor(1, 1, 3, 5, 0) grid:SetGridColor(1, 2, 0, 8, 0.5) grid:Apply()");
  // A record holds two colour arguments divided by 8, one minus the last argument, and the frame
  // code: 3, 5, 0 gives 0.375, 0.625, 1.
  EXPECT_THAT(Shown(), ElementsAre(host::Vector4(0.375f, 0.625f, 1, -1), host::Vector4(0, 1, 0.5f, 33)));
  Lua("grid.DrawFrameGrids = Host.IntList.New() grid:DrawFrame() grid:Apply()");
  // The colours written before the previous Apply are gone as well, so a new round starts from -1
  // in all four components.
  EXPECT_THAT(Shown(), testing::Each(host::Vector4(-1)));
}

TEST_F(BattleGridTest, MisuseIsAnErrorAndChangesNothing) {
  for (const char* early : {"grid:Apply()", "grid:DrawFrame()", "grid:SetGridColor(1, 1, 0, 0, 1)"}) {
    EXPECT_THAT(LuaError(early), HasSubstr("InitWithMapSize"));
  }
  Lua("grid:InitWithMapSize(2, 2)");
  // 65536 squared is 2^32, which wraps to 0 in 32 bits, and the lowest int would overflow if 1
  // were subtracted for a zero-based index. The last two lists begin with a valid pair, so the
  // whole list must be checked before a cell is framed.
  for (const char* misuse :
       {"grid:InitWithMapSize(0, 2)", "grid:InitWithMapSize(65536, 65536)", "grid:SetGridColor(3, 1, 0, 0, 1)",
        "grid:SetGridColor(1, -2147483648, 0, 0, 1)", "grid.DrawFrameGrids = nil",
        "grid.DrawFrameGrids = {1, 1, 2} grid:DrawFrame()", "grid.DrawFrameGrids = {1, 1, 0, 2} grid:DrawFrame()"}) {
    EXPECT_NE(LuaError(misuse), "") << misuse;
  }
  Lua("grid:Apply()");
  EXPECT_THAT(Shown(), AllOf(testing::SizeIs(4), testing::Each(host::Vector4(-1))));
}

class DecalTest : public test::WorldTest {
 protected:
  /// A box of 4 x 1 x 4 whose middle lies a quarter above the ground, which reaches from -5 to 5.
  host::SceneObject& SpawnDecal(const std::string& component, float x = 0) {
    return Spawn(R"({"name": "Decal", "transform": {"position": [)" + std::to_string(x) +
                 R"(, 0.25, 0], "scale": [4, 1, 4]},
        "components": [{"type": "MeshRenderer", "materials": [{"vectors": {"_LightOffset": [0, 0, 0, 0]},
                                                              "textures": {"_MainTex": {"width": 2, "height": 7}}}]}, )" +
                 component + "]}");
  }
  // The fields follow a comma in the JSON and so cannot be empty. Repeated calls share one
  // collider on the ground.
  RealTimeDecalMaker& Emit(const std::string& fields, float x = 0) {
    auto& decal =
        *SpawnDecal(R"({"type": "RealTimeDecalMaker", "Emit": true, "VerticesUpdateDelay": 1, )" + fields + "}", x)
             .GetComponent<RealTimeDecalMaker>();
    decal.targetGround = ground.GetOrAddComponent<host::MeshCollider>();
    return decal;
  }
  static const host::Mesh& MeshOf(const host::SceneObject& object) {
    return *object.GetComponent<host::MeshRenderer>()->SharedMesh();
  }

  host::SceneObject& ground = Spawn(R"({"name": "Ground", "transform": {"rotation": [90, 0, 0], "scale": [10, 10, 1]},
      "components": [{"type": "MeshRenderer", "mesh": {"shape": "Quad"}, "materials": [{"vectors": {"_LightOffset": [1, 2, 3, 4]}}]}]})");
};

TEST_F(DecalTest, HugsTheGroundAndHangsOverItsEdge) {
  const RealTimeDecalMaker& decal = Emit(R"("Subd": [2, 2], "UVScale": [2, 2], "UVOffset": [1, 0])", 4);
  RunSeconds(0.6f);
  const host::Mesh& mesh = MeshOf(decal.Owner());
  ASSERT_EQ(mesh.VertexCount(), 9);
  // These three lie in the row z = 0, at world x of 2, 4 and 6, while the ground ends at 5. Its
  // height is -0.25 in the box: the inner vertex is lifted by 0.05, the border one is not, and the
  // one past the edge drops to the box's floor at -0.5.
  EXPECT_THAT(mesh.vertices[3], Near(-0.5f, -0.25f, 0));
  EXPECT_THAT(mesh.vertices[4], Near(0, -0.2f, 0));
  EXPECT_THAT(mesh.vertices[5], Near(0.5f, -0.5f, 0));
  // uv is (0.5, 0.5) x 2 + (1, 0). uv2 is the place on the ground, (4 + 5) / 10 = 0.9, and is held
  // at 1 beyond the edge.
  EXPECT_THAT(mesh.uv[4], Near(2, 1));
  EXPECT_THAT(mesh.uv2[4], Near(0.9f, 0.5f));
  EXPECT_THAT(mesh.uv2[5], Near(1, 0.5f));
  EXPECT_EQ(mesh.colors[3], host::kTransparent);
  EXPECT_EQ(mesh.colors[4], host::kWhite);
  // The diagonal flips from one quad to the next: 0-4, then 2-4.
  EXPECT_THAT(std::span(mesh.triangles).first(12), ElementsAre(0, 3, 4, 1, 0, 4, 1, 4, 2, 2, 4, 5));
  const host::Material& material = *decal.Owner().GetComponent<host::Renderer>()->SharedMaterial();
  EXPECT_EQ(material.GetVector("_LightOffset"), host::Vector4(1, 2, 3, 4));
  EXPECT_FALSE(material.HasProperty("_BumpMapGrnd"));
}

TEST_F(DecalTest, EmissionShowsAndEndsWhateverItsTimers) {
  // The totals fit default times of 0.5 s in, 1 s life and 1 s out: a life of 0, for example,
  // leaves 0.5 + 1 = 1.5. At 0.52 s the fade-in is over in all four cases.
  const std::pair<std::string, float> cases[] = {
      {R"("lifeTimer": 1)", 2.5f}, {R"("inTimer": 0)", 2}, {R"("lifeTimer": 0)", 1.5f}, {R"("outTimer": 0)", 1.5f}};
  for (const auto& [timers, seconds] : cases) {
    RealTimeDecalMaker& decal = Emit(timers);
    for (int emission = 0; emission < 2; ++emission) {
      decal.Emit = true;
      const double start = host::Time::Now();
      RunSeconds(0.52f);
      EXPECT_NEAR(MeshOf(decal.Owner()).colors[5].a, 1, 0.1) << timers;
      ASSERT_TRUE(RunUntil([&] { return !decal.Emit; })) << timers;
      EXPECT_NEAR(host::Time::Now() - start, seconds, 0.1) << timers;
      EXPECT_EQ(MeshOf(decal.Owner()).colors[5].a, 0) << timers;
    }
  }
}

TEST_F(DecalTest, EditorPreviewsAndFitsTheBoxToTheTexture) {
  host::Environment::Current().editor = true;
  RealTimeDecalMaker& decal = Emit(R"("enabled": false, "GetMainTextureRatio": true, "Subd": [20, 2])");
  host::Gizmos::Select(&decal.Owner());
  RunFrames();
  // The texture's 7 / 2 is 3.5, taken down to 3. Of the 20 subdivisions 14 are kept, which gives
  // 15 x 3 vertices.
  EXPECT_THAT(decal.GetTransform().LocalScale(), Near(1, 1, 3));
  EXPECT_EQ(MeshOf(decal.Owner()).VertexCount(), 15 * 3);
  EXPECT_EQ(host::Gizmos::Shapes().size(), 1 + 15 + 3);
}

TEST_F(DecalTest, EditorBakesIntoAnObjectOfItsOwn) {
  // Occupies the first name, so the bake has to go to Decal_1. Its top at 0.5 lies within the
  // decal's box, yet the vertices must settle on the ground at 0.
  Spawn(R"({"name": "Decal_0", "layer": 8, "components": [{"type": "BoxCollider", "size": [50, 1, 50]}]})");
  host::SceneObject& maker =
      SpawnDecal(R"({"type": "DecalMaker", "Subd": [0, 0], "vertexSnapDistance": 3.1, "vertexSnapLerp": 0.5})", -3.5f);
  maker.GetTransform().SetPosition({-3.5f, 0.25f, 1.5f});
  host::Gizmos::Select(&maker);
  RunFrames();
  EXPECT_FALSE(host::SceneObject::Find("Decal_1")) << "never on the phone";

  host::Environment::Current().editor = true;
  RunFrames();
  ASSERT_TRUE(host::SceneObject::Find("Decal_1"));
  const auto baked = [] { return &MeshOf(*host::SceneObject::Find("Decal_1")); };
  // A Subd of 0 still yields two vertices a side. The box spans x from -5.5 to -1.5, so the left
  // pair misses the ground and falls to -0.5. The far right vertex is about 3.8 from the ground's
  // corner, outside the snap distance of 3.1; the far left one is nearer but has no ground under
  // it and stays.
  EXPECT_THAT(baked()->vertices,
              ElementsAre(Near(-2, -0.5f, -2), Near(2, -0.25f, -2), Near(-2, -0.5f, 2), Near(2, -0.25f, 2)));
  EXPECT_FALSE(ground.GetComponent<host::Collider>());

  maker.GetTransform().SetPosition({-6, 0.25f, 2});
  RunFrames();
  // World (-4, 4) is 1.41 from the corner at (-5, 5); half way is (-4.5, 4.5), or (1.5, 2.5) from
  // the box's middle. The uv follows the moved vertex: (1.5 + 2) / 4 = 0.875.
  EXPECT_THAT(baked()->vertices[3], Near(1.5f, -0.25f, 2.5f)) << "half way to the ground's corner";
  EXPECT_THAT(baked()->uv[3], Near(0.875f, 1.125f));

  host::SceneObject::Find("Decal_1")->DestroyNow();
  RunFrames();
  maker.GetComponent<DecalMaker>()->Subd = {3, 3};
  RunFrames();
  ASSERT_TRUE(host::SceneObject::Find("Decal_1"));
  // Here Subd counts the vertices a side, 3 x 3, unlike in RealTimeDecalMaker, where 2 gives
  // three.
  EXPECT_EQ(baked()->VertexCount(), 9);
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace
