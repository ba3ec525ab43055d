/*
 * Checks camera effects and small rendering components by spawning an object from JSON, running
 * frames and reading back the engine state they change. The fixture offers one shader as content
 * and publishes the latest spawned object to Lua as `object`, through which the tests set fields
 * and call the script utilities. Because frames advance a simulated world, most checks depend on
 * how many frames or seconds have run before them.
 */
#include "host/graphics/camera.h"

#include "host/base/environment.h"
#include "host/graphics/render_settings.h"
#include "host/graphics/renderer.h"
#include "host/motion/virtual_camera.h"
#include "presentation/rendering/camera/post_effects.h"
#include "presentation/rendering/quality/quality_controller.h"
#include "presentation/rendering/small_components.h"
#include "support/resource_test.h"

namespace {

using test::Near;

class CameraEffectsTest : public test::ResourceTest {
 protected:
  CameraEffectsTest() { Start({{"Shader/PostEffect/RadialBlurShader1.shader", "{}"}}); }

  /// An object with those components, which scripts know as `object`.
  host::SceneObject& SpawnWith(const std::string& components) {
    // The name is fixed, and the "#Lens" reference and the expected log messages rely on it.
    host::SceneObject& object = Spawn(R"({"name": "Lens", "components": [)" + components + "]}");
    SetGlobal("object", &object);
    return object;
  }
  // `fields` is pasted right after the type, so it must begin with a comma when it is not empty.
  RadialBlurEffect& SpawnBlur(const std::string& fields = "") {
    return *SpawnWith(R"({"type": "Camera"}, {"type": "RadialBlurEffect")" + fields + "}")
                .GetComponent<RadialBlurEffect>();
  }
};

TEST_F(CameraEffectsTest, BlurLoadsItsShaderAndStaysOffAfterTheLowTier) {
  Loader().LoadPersistentBundles({"Shader.bundle"}, {}, {});
  // Loading takes frames, and the blur needs its shader when it starts, so the test waits here
  // before it spawns one.
  ASSERT_TRUE(RunUntil(
      [] { return Loader().GetShader("Assets/Corvane/Shader/PostEffect/RadialBlurShader1.shader") != nullptr; }));
  const RadialBlurEffect& blur = SpawnBlur();
  RunFrames();
  const std::shared_ptr<host::Material> material = blur.AppliedMaterial();
  ASSERT_TRUE(material);
  Lua("object:GetComponent('RadialBlurEffect').blurCenter = {x = 0.25, y = 1}");
  RunFrames();
  // The material is kept and updated in place; a new one each frame would fail here.
  EXPECT_EQ(blur.AppliedMaterial(), material);
  EXPECT_EQ(material->GetVector("_BlurCenter"), host::Vector4(0.25f, 1, 0, 0));
  EXPECT_EQ(material->GetFloat("_BlurFactor"), 0.02f);
  EXPECT_EQ(CountLogged("CheckResources () for Lens (RadialBlurEffect) should be overwritten."), 1);

  // The order of the tiers matters: Low switches the blur off, and the later High must not switch
  // it on again.
  for (const auto tier : {QualityController::QualityLevel::Low, QualityController::QualityLevel::High}) {
    QualityController::Instance()->SetQuality(tier);
    RunFrames();
    EXPECT_FALSE(blur.Enabled());
    EXPECT_FALSE(blur.AppliedMaterial());
  }
}

TEST_F(CameraEffectsTest, BlurWithoutAUsableShaderSwitchesItselfOff) {
  const RadialBlurEffect& missing = SpawnBlur();
  const RadialBlurEffect& unsupported = SpawnBlur(R"(, "shader": {"name": "Odd", "supported": false})");
  RunFrames(2);
  EXPECT_FALSE(missing.Enabled() || unsupported.Enabled());
  EXPECT_EQ(CountLogged("Missing shader in Lens"), 1);
  EXPECT_EQ(CountLogged("The shader Odd (Host.Shader) on effect Lens (RadialBlurEffect)"), 1);
  // `object` is the second blur by now, the one with the unsupported shader.
  EXPECT_FALSE(Lua<bool>("return object:GetComponent('RadialBlurEffect'):CheckResources()"));
}

TEST_F(CameraEffectsTest, FirstOfTwoNoiseShakesBringsTheCalmBack) {
  const auto& noise = *SpawnWith(R"({"type": "VirtualCamera"}, {"type": "NoiseStage"},
      {"type": "VirtualCameraNoiseHelper", "m_VirtualCamera": "#Lens", "m_ShakeTime": 1, "m_ShakeProfile": {"name": "Quake"},
       "m_ShakeAmplitudeGain": 5, "m_NormalAmplitudeGain": 0.5})")
                           .GetComponent<host::NoiseStage>();
  Lua("VirtualCameraUtil.ShakeCamera(object)");
  RunSeconds(0.5f);
  EXPECT_EQ(noise.profile->Name(), "Quake");
  EXPECT_EQ(noise.amplitude_gain, 5);
  // The second shake starts at 0.5 seconds and would last until 1.5. The first ends at 1, so at
  // 1.1 the calm values are already back: gain 0.5, and no profile, since the helper names none
  // for the calm state.
  Lua("VirtualCameraUtil.ShakeCamera(object)");
  RunSeconds(0.6f);
  EXPECT_FALSE(noise.profile);
  EXPECT_EQ(noise.amplitude_gain, 0.5f);
}

TEST_F(CameraEffectsTest, ScriptsSetTheDollyPathAndTheBlend) {
  SpawnWith(
      R"({"type": "VirtualCamera"}, {"type": "TrackedDolly"}, {"type": "CameraPath"}, {"type": "StateDrivenCamera", "blendSeconds": 2})");
  // An object without a path leaves the dolly's path as it was. The blend starts at 2 seconds and
  // keeps them through the first switch to false and the cut; only the return from the cut sets
  // 0.5.
  Lua(R"(VirtualCameraUtil.SetTrackedDollyPath(object, object)
         VirtualCameraUtil.SetTrackedDollyPath(object, Host.SceneObject.New("Pathless"))
         assert(object:GetComponent("TrackedDolly").Path == object:GetComponent("CameraPath"))
         local driven = object:GetComponent("StateDrivenCamera")
         for _, step in ipairs({{false, "EaseInOut", 2}, {true, "Cut", 2}, {false, "EaseInOut", 0.5}}) do
           VirtualCameraUtil.ChangestateDrivenCameraDefalutBlend(driven, step[1])
           assert(driven.BlendStyle == Host.BlendStyle[step[2]] and driven.BlendSeconds == step[3])
         end)");
}

TEST_F(CameraEffectsTest, ShakeRattlesTheTransformAndPutsItBack) {
  const host::Transform& lens =
      SpawnWith(R"({"type": "CameraShake", "shakeTime": 0.5, "vibrato": 10, "shakePostion": [9, 9, 9],
                                              "shakeRotation": [5, 5, 5]})")
          .GetTransform();
  // The call fails because no transform is set, but `shake` is assigned before that, so the next
  // chunk can use it.
  EXPECT_THAT(LuaError("shake = object:GetComponent('CameraShake') shake:Shake()"), testing::HasSubstr("Shake"));
  Lua("shake.shakeTransform = object.Transform shake:Shake()");
  ASSERT_TRUE(RunUntil([&] { return lens.Position() != host::Vector3(); }));
  // The offsets come in whole units, which is why rounding must not change the position.
  EXPECT_EQ(lens.Position(), glm::round(lens.Position()));
  // 0.6 seconds outlast the shake time of 0.5, so the rest pose must be restored.
  RunSeconds(0.6f);
  EXPECT_THAT(lens.Position(), Near(0, 0, 0));
  EXPECT_THAT(lens.Forward(), Near(0, 0, 1));
}

TEST_F(CameraEffectsTest, SmallComponentsSetTheirOneThing) {
  host::Environment::Current().editor = true;
  host::SceneObject& object =
      SpawnWith(R"({"type": "Camera"}, {"type": "DepthTexture"}, {"type": "SetGlobalVariable", "SetValue": 3},
      {"type": "MeshRenderer"}, {"type": "test_uv"}, {"type": "ParticleSystem"}, {"type": "ParticleSystemMain"},
      {"type": "Corvane.Helpers.CubeGizmos", "_size": 2})");
  Lua("object:GetComponent('test_uv').x1speed = 1 object:GetComponent('ParticleSystemMain'):SetStartRotation(2)");
  // The texture offset of 0.1 expected below is the result of speed 1 over these five frames. The
  // gizmo, in contrast, must not pile up: one shape remains however many frames have drawn it.
  RunFrames(5);
  EXPECT_TRUE(object.GetComponent<host::Camera>()->RendersDepthTexture());
  EXPECT_THAT(object.GetComponent<host::Renderer>()->SharedMaterial()->MainTextureOffset(), Near(0.1f, 0));
  EXPECT_EQ(object.GetComponent<host::ParticleSystem>()->start_rotation, 2);
  ASSERT_EQ(host::Gizmos::Shapes().size(), 1);
  EXPECT_THAT(host::ScaleOf(host::Gizmos::Shapes()[0].to_world), Near(2, 2, 2));

  const host::ShaderProperties& globals = host::RenderSettings::Current().shader_globals;
  EXPECT_EQ(globals.GetFloat("PROBE_BOOST"), 3);
  // The variable is global and would outlive its component, so deactivating the object has to set
  // it back to 0.
  object.SetActive(false);
  EXPECT_EQ(globals.GetFloat("PROBE_BOOST"), 0);
}

}  // namespace
