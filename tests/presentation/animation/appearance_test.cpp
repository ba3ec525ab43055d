/*
 * Checks the code that builds a character's mesh and changes how it looks over time. Characters
 * are spawned from JSON, and the generator merges their parts into one mesh and one material. The
 * effects start from an animation event, a flag or a message and advance with simulated seconds,
 * so the order and length of the RunSeconds calls decide which moment is checked. Results are read
 * back from the renderer's mesh and material.
 */
#include "host/base/type.h"
#include "host/motion/animation_clip.h"
#include "presentation/animation/appearance/animate_vertex_color.h"
#include "presentation/animation/appearance/character_generator.h"
#include "presentation/animation/appearance/hollowman_death.h"
#include "presentation/animation/appearance/mesh_utility.h"
#include "support/resource_test.h"

namespace {

using namespace Corvane::CharacterGeneration;
using Corvane::MeshUtility;
using test::Near;
using testing::ElementsAre;

/// Holds data assets for a test.
struct Wardrobe : host::Component {
  // Authored lets a spawned description fill these fields. The type also has to be in the registry
  // before the first Spawn, which the fixture's constructor takes care of.
  static void Describe(host::Type<Wardrobe>& type) {
    type.Authored("body", &Wardrobe::body);
    type.Authored("head", &Wardrobe::head);
  }

  std::shared_ptr<CharacterLOD1BodyAssets> body;
  std::shared_ptr<CharacterLOD1HeadAssets> head;
};

class AppearanceTest : public test::ResourceTest {
 protected:
  AppearanceTest() {
    host::TypeRegistry::Current().Add<Wardrobe, host::Component>("Wardrobe");
    Start({{"Shader/Characters/CharacterCombinedIced.shader", "{}"}});
  }
};

TEST_F(AppearanceTest, CharacterBecomesOneMeshOnTheBodysSkeleton) {
  // The merged order is body, head, accessory B: 4 + 1 + 4 = 9 vertices, with the cube of
  // accessory A left out. The head vertex therefore has index 4, and accessory B's triangles start
  // at 5.
  host::SceneObject& unit =
      Spawn(R"({"name": "Unit", "children": [{"name": "Hip"}, {"name": "Neck", "transform": {"position": [0, 5, 0]}}],
    "components": [{"type": "SkinnedMeshRenderer", "bones": ["#Hip", "#Neck"]}, {"type": "Corvane.CharacterGeneration.CharacterGenerator"},
      {"type": "Wardrobe",
       "body": {"bodyMesh": {"shape": "Quad", "bindPoses": [{}, {"position": [0, 2, 0]}]}, "accessoryAMesh": {"shape": "Cube"},
                "accessoryBMesh": {"shape": "Quad"}, "accessoryBColorSpecMap": {"width": 7}},
       "head": {"headMesh": {"vertices": [[1, 2, 0]], "boneWeights": [[1, 0.5, 0, 0.5]], "bindPoses": [{}, {}]},
                "hairColorSpecMap": {}, "hairNormalMap": {"width": 3}}}]})");
  const Wardrobe& parts = *unit.GetComponent<Wardrobe>();
  unit.GetComponent<CharacterGenerator>()->Generate(*parts.body, *parts.head);

  const auto& renderer = *unit.GetComponent<host::SkinnedMeshRenderer>();
  const host::Mesh& mesh = *renderer.SharedMesh();
  ASSERT_EQ(mesh.VertexCount(), 9) << "accessory A has no map";
  EXPECT_THAT(mesh.triangles, ElementsAre(0, 1, 2, 2, 3, 0, 5, 6, 7, 7, 8, 5));
  EXPECT_EQ(mesh.colors[4], host::kWhite);
  EXPECT_EQ(mesh.colors[5], MeshUtility::VertexColor_Character_AccessoryB);
  // The colours are written to the merged mesh; the shared asset must stay as it was, since other
  // characters may use it.
  EXPECT_TRUE(parts.body->AccessoryBMesh()->colors.empty());
  // The head vertex (1, 2, 0) is held half by each bone. Hip leaves y at 2; Neck, bound at 2 in
  // the body's mesh and now at 5, moves it to 2 - 2 + 5 = 5, and the mean is 3.5. The head's own
  // bind poses would give 4.5.
  EXPECT_THAT(renderer.PosedVertices()[4], Near(1, 3.5f, 0));

  const host::Material& material = *renderer.SharedMaterial();
  // Each part is switched on by its colour map: hair and accessory B have one, the beard and
  // accessory A do not.
  for (const auto& [keyword, on] :
       {std::pair("_HAIR_ON", true), {"_BEARD_ON", false}, {"_ACC1_ON", false}, {"_ACC2_ON", true}}) {
    EXPECT_EQ(material.IsKeywordEnabled(keyword), on) << keyword;
  }
  // The widths 7 and 3 tell the textures apart and prove that each reached its own slot.
  EXPECT_EQ(material.GetTexture("_ACC2Tex")->Width(), 7);
  EXPECT_EQ(material.GetTexture("_HairBump")->Width(), 3);
  EXPECT_EQ(material.GetColor("_RimColor"), host::kBlack);
}

TEST_F(AppearanceTest, MergingWhatIsNotThereIsAnErrorLine) {
  const auto quad = std::make_shared<host::Mesh>(host::MeshShape::Quad);
  EXPECT_EQ(MeshUtility::MergeMeshes(std::array{quad, quad}, -1)->VertexCount(), 8);
  // The failing merges return null and log one error line each, for an empty list, for a single
  // quad with 2, and for a list that holds a null mesh.
  EXPECT_FALSE(MeshUtility::MergeMeshes({}, -1));
  EXPECT_FALSE(MeshUtility::MergeMeshes(std::array{quad}, 2));
  EXPECT_FALSE(MeshUtility::MergeMeshes(std::array{quad, std::shared_ptr<host::Mesh>()}, 2));
  EXPECT_THAT(Errors(), ElementsAre("No mesh to merge", testing::_, testing::_));
}

TEST_F(AppearanceTest, MaterialRunsFromStartEventToStopEvent) {
  host::SceneObject& unit = Spawn(R"({"name": "Unit", "components": [
      {"type": "MeshRenderer", "materials": [{"shader": {"name": "Plain"}}]},
      {"type": "AnimateMaterialOnEvent", "newShader": {"name": "Glow"}, "texProperties": [{"propName": "_Noise", "propTex": {}}],
       "floatProperties": [{"propName": "_Glow", "propScale": 10, "propCurve": {"keys": [[0, 0], [1, 1]], "linear": true}}, {}]},
      {"type": "Animator", "controller": {"states": [{"name": "Cast", "clip": {"length": 2, "events": [
          {"time": 0.1, "function": "OnAnimationEvent", "text": "start"},
          {"time": 0.2, "function": "OnAnimationEvent", "text": "stop", "object": {"type": "Texture"}},
          {"time": 0.6, "function": "OnAnimationEvent", "text": "stop"}]}}]}}]})");
  // Taken before the effect begins, so the checks below follow the same material through both
  // shader changes.
  const host::Material& material = *unit.GetComponent<host::Renderer>()->OwnMaterial();
  // The curve is stretched from the start event at 0.1 to the stop event at 0.6. At 0.35 it is
  // halfway, so the scale of 10 gives 5, with a tolerance for frame steps. The stop at 0.2 carries
  // an object and must not end the effect.
  RunSeconds(0.35f);
  EXPECT_NEAR(material.GetFloat("_Glow"), 5, 0.8);
  EXPECT_EQ(material.GetShader()->Name(), "Glow");
  EXPECT_TRUE(material.GetTexture("_Noise"));
  // The second float entry is empty, and without a name it must not create a property.
  EXPECT_FALSE(material.HasProperty(""));
  RunSeconds(0.4f);
  // The effect is over at 0.75 seconds. The shader goes back, but the last value stays on the
  // material.
  EXPECT_EQ(material.GetFloat("_Glow"), 10);
  EXPECT_EQ(material.GetShader()->Name(), "Plain");
}

TEST_F(AppearanceTest, VertexColoursGrowFromOneEdgeAndFadeFromIt) {
  host::SceneObject& slash = Spawn(R"({"name": "Slash", "components": [
      {"type": "MeshRenderer", "mesh": {"vertices": [[0, 0, 0], [0, 0, 0], [0, 0, 0]], "uv": [[0, 0], [0.3, 0], [0.9, 0.5]]}},
      {"type": "Corvane.AnimateVertexColor", "emit": true, "lifetime": 1, "UGrad": {"alphaKeys": [{"time": 0, "alpha": 1}]}}]})");
  auto& sweep = *slash.GetComponent<Corvane::AnimateVertexColor>();
  // Time adds up across calls, so the checks below look at 0.5, 0.9, 1.2 and 1.6 seconds.
  const auto alphas_after = [&](float seconds) {
    RunSeconds(seconds);
    std::vector<float> alphas;
    for (const host::Color& color : slash.GetComponent<host::MeshRenderer>()->SharedMesh()->colors)
      alphas.push_back(color.a);
    return alphas;
  };
  // The sweep starts at the high end of u: the vertex at 0.9 lights first, then 0.3, then 0. By
  // 1.2 seconds the one at 0.9 has gone out again, and by 1.6 the others have too.
  EXPECT_THAT(alphas_after(0.5f), ElementsAre(0, 0, 1));
  EXPECT_THAT(alphas_after(0.4f), ElementsAre(0, 1, 1));
  EXPECT_THAT(alphas_after(0.3f), ElementsAre(1, 1, 0));
  EXPECT_THAT(alphas_after(0.4f), ElementsAre(0, 0, 0));

  // A lifetime of zero ends the sweep at once: no vertex lights up, and emit is switched off
  // again.
  sweep.lifetime = 0;
  sweep.emit = true;
  EXPECT_THAT(alphas_after(0.1f), ElementsAre(0, 0, 0));
  EXPECT_FALSE(sweep.emit);
}

TEST_F(AppearanceTest, DeathIcesTheUnitUntilAScriptRevertsIt) {
  Loader().LoadPersistentBundles({"Shader.bundle"}, {}, {});
  // The shader is not at hand right after the request, so frames run until it is; the death effect
  // below depends on it.
  ASSERT_TRUE(RunUntil([] { return Loader().GetShader(HollowmanDeath().shaderName) != nullptr; }));
  // The curve is read over progress from 0 to 1, whatever the duration, so the effect ends at 0.25
  // and does not reach the 9 at time 2.
  host::SceneObject& unit = Spawn(R"({"name": "Unit", "components": [{"type": "SkinnedMeshRenderer", "materials": [{}]},
      {"type": "HollowmanDeath", "duration": 0.5, "renderers": ["#Unit"], "curve": {"keys": [[0, 1], [1, 0.25], [2, 9]]}}]})");
  SetGlobal("death", unit.GetComponent<HollowmanDeath>());
  host::Renderer& renderer = *unit.GetComponent<host::Renderer>();
  renderer.OwnMaterial();
  // The second life shows that reverting also resets the effect, so that a reused unit can die
  // again.
  for (int life = 0; life < 2; ++life) {
    unit.SendMessage("OnDeathEvent");
    RunSeconds(0.4f);
    EXPECT_FALSE(Lua<bool>("return death.finished"));
    RunSeconds(0.4f);
    EXPECT_TRUE(Lua<bool>("return death.finished"));
    EXPECT_EQ(renderer.SharedMaterial()->GetFloat("_AlphaLvl"), 0.25f);
    EXPECT_EQ(renderer.SharedMaterial()->GetShader()->Name(), "CharacterCombinedIced");
    Lua("death:RevertMaterials()");
    // A frame after the revert shows that the effect does not put its material back. The first
    // material had neither a shader nor _AlphaLvl, so resetting the shader alone would not be
    // enough.
    RunFrames();
    EXPECT_FALSE(renderer.SharedMaterial()->GetShader());
    EXPECT_FALSE(renderer.SharedMaterial()->HasProperty("_AlphaLvl"));
  }
}

}  // namespace
