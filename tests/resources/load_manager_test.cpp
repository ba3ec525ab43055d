/*
 * Drives the load facade from C++ and from Lua over one small set of packed bundles: pooling,
 * instances, memory warnings, modules, persistent bundles, shader warm-up and scenes. The fixture
 * registers asset types, spawns the UI roots, starts the content and defines the script helpers.
 * Tests then request assets, run frames until the finish function is called, and compare
 * `HeldHandles()`, which lists names with their counts, along with log lines and errors. Facade,
 * pool and module manager are shared singletons, so a count left by one step shows up in later
 * checks.
 */
#include <fmt/format.h>

#include "host/assets/asset_library.h"
#include "host/base/type.h"
#include "resources/facade/warm_up_svc_task.h"
#include "resources/pools/module_asset_ref_manager.h"
#include "support/resource_test.h"

namespace ZephonEngine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Differs from its base only in its type, to check that K/derived.asset is filed as a scriptable
// object and not as a shader variant bank.
struct DerivedBank : ShaderVariantBank {};

/// Stands in for a class of a higher library, in builds that do not have it.
template <int kWhich, class Base>
void RegisterUnlessKnown(std::string_view name) {
  // `kWhich` makes each instantiation a type of its own. Without it the two names registered
  // below, which share the base DataAsset, would map to one C++ type.
  struct Substitute : Base {};
  host::TypeRegistry& types = host::TypeRegistry::Current();
  if (!types.Find(name)) types.Add<Substitute, Base>(name);
}

// Runs a callback from inside its own disabling, so that a test can call the pool halfway through
// a release. `on_disable` must be set before that happens, since calling an empty std::function
// throws.
struct Meddler : host::Component {
  void OnDisable() override { on_disable(); }
  std::function<void()> on_disable;
};

class LoadManagerTest : public test::ResourceTest {
 protected:
  LoadManagerTest() {
    // Types are registered before `Start` because assets in K refer to them by name.
    host::TypeRegistry::Current().Add<DerivedBank, ShaderVariantBank>("DerivedBank");
    RegisterUnlessKnown<0, host::DataAsset>("ZylConfig");
    RegisterUnlessKnown<1, host::DataAsset>("Corvane.Cutscence.ScenarioScript");
    Spawn(R"({"name": "UI", "tag": "UIRoot", "layer": "UI", "children": [{"name": "UIPoolObject"}]})");
    Start({
        {"P/unit.prefab", R"({"name": "Unit", "components": [{"type": "Cloth"}]})"},
        {"P/panel.prefab", R"({"name": "Panel", "layer": "UI"})"},
        {"Art/t.png", host::Texture(8, 4).ToPng()},
        {"K/sprites.asset", R"({"type": "SpriteBank", "spriteNameList": ["icon"], "spriteList": ["Art/t.png"]})"},
        {"K/short.asset", R"({"type": "SpriteBank", "spriteNameList": ["x"]})"},
        {"K/cover.asset", R"({"type": "SpriteBank", "spriteNameList": ["Art/t.png"], "spriteList": ["Art/t.png"]})"},
        {"K/fonts.asset", R"({"type": "FontBank", "fontNameList": ["body"], "fontList": [{}],
                              "fontMaterialNameList": ["glow"], "fontMaterialList": ["K/m.mat"]})"},
        {"K/m.mat", "{}"},
        {"K/c.anim", "{}"},
        {"K/c.controller", "{}"},
        {"K/o.overrideController", "{}"},
        {"K/fx.asset", R"({"type": "ZylConfig"})"},
        {"K/play.asset", R"({"type": "Corvane.Cutscence.ScenarioScript"})"},
        {"K/derived.asset", R"({"type": "DerivedBank"})"},
        {"K/emoji.asset", R"({"type": "SpriteAsset"})"},
        {"Shaders/Post/Blur.shader", "{}"},
        {"Shader/a.shadervariants", "{}"},
        {"Shader/ShaderVariantBank/ShaderVariantBank.asset",
         R"({"type": "ShaderVariantBank", "_shaderVariantNameList": ["gone", "Shader/a.shadervariants"]})"},
        {"Maps/One.scene", R"({"objects": [{"name": "First"}]})"},
        {"Maps/Two.scene", R"({"objects": [{"name": "Second"}]})"},
    });
    Lua("L = ZephonEngine.LoadManager.Instance; function Done() done = true end; "
        "function Counted() counted = counted + 1 end");
  }

  /// Runs a script that passes `Done` as a finish function, and waits for its call. `Counted` counts its calls.
  bool Await(const std::string& source) {
    // Both globals are reset first, so the result of an earlier script cannot satisfy this wait.
    // `Done` may run within the script itself, before any frame.
    Lua("done = false; counted = 0; " + source);
    return RunUntil([&] { return Lua<bool>("return done"); });
  }

  // The object must have a parent, as the name is read without a check.
  static std::string ParentOf(const host::SceneObject* object) { return object->GetTransform().Parent()->Name(); }
};

TEST_F(LoadManagerTest, EveryKindIsFiledAndReadBackFromAScript) {
  // Taken before the request, to show afterwards that the script functions it was given have been
  // let go.
  const int references = Scripts().HeldReferences();
  ASSERT_TRUE(Await(R"(
    local names = {"Art/t.png", "P/unit.prefab", "P/unit.prefab"}
    for _, name in ipairs{"sprites.asset", "fonts.asset", "m.mat", "c.anim", "c.controller", "o.overrideController",
                          "fx.asset", "play.asset", "derived.asset", "emoji.asset"} do names[#names + 1] = "K/" .. name end
    steps = {}
    L:AddPoolTemplateLua(names, Done, function(p) steps[#steps + 1] = p end, ZephonEngine.LoadPriority.Default, 0))"));
  EXPECT_EQ(Scripts().HeldReferences(), references);
  // Thirteen names were requested, but P/unit.prefab twice, hence twelve steps ending at 1. Each
  // kind answers to its own getter: the two wrong getters return nil and log the errors checked
  // below. The last request finds its texture pooled and calls `Done` before it returns, with no
  // frame run.
  Lua(R"(
    assert(#steps == 12 and steps[12] == 1)
    assert(L:GetGameObject("P/unit.prefab") and L:GetSprite("icon") and L:GetFont("body"))
    assert(L:GetMaterial("glow") == L:GetMaterial("K/m.mat"))
    assert(L:GetUnitAnimation("K/c.anim") and L:GetUnitAnimator("K/c.controller"))
    assert(L:GetUnitOverrideAnimator("K/o.overrideController"))
    assert(L:GetZylConfig("K/fx.asset") and L:GetScenarioScript("K/play.asset").Name == "play")
    assert(L:GetScriptableObject("K/derived.asset") and not L:ContainsSVCBank("K/derived.asset"))
    assert(L:GetScriptableObject("K/emoji.asset"))
    assert(not L:GetUnitAnimator("K/o.overrideController") and not L:GetScriptableObject("K/fx.asset"))
    done = false
    L:AddPoolTemplateLua({"Art/t.png"}, Done, nil, 0, 0)
    assert(done, "a pooled request finishes inside the call"))");
  EXPECT_THAT(Errors(), ElementsAre("K/o.overrideController:not at pool", "K/fx.asset:not at pool"));
  EXPECT_EQ(Loader().GetSprite("Art/t.png")->Area().Max(), host::Vector2(8, 4));

  Loader().ClearAll();
  // The font bank survives the clear and keeps its material. Those two assets account for the
  // counts of 2: each holds K.bundle and also Art.bundle, whose texture K's sprite banks use.
  EXPECT_THAT(HeldHandles(), ElementsAre("Art.bundle:2", "K.bundle:2", "K/fonts.asset:1", "K/m.mat:1"));
}

TEST_F(LoadManagerTest, SpritesGoWithTheirOwnersAndTheirMemoryIsFreed) {
  ASSERT_TRUE(Pool({"Art/t.png", "K/sprites.asset", "K/short.asset"}));
  EXPECT_EQ(CountLogged("spriteList has 0 entries for 1 names"), 1);
  // This reference does not keep the texture alive; it turns false once the texture is gone, which
  // is checked after the clear.
  const host::Ref<host::Texture> texture = Loader().GetSprite("icon")->GetTexture();
  // "icon" belongs to its bank, so releasing it alone changes nothing, while the texture's own
  // sprite leaves the pool.
  Loader().ReleaseSprite("icon");
  Loader().ReleaseSprite("Art/t.png");
  EXPECT_TRUE(AssetPool::Instance().Exists("icon"));
  EXPECT_FALSE(AssetPool::Instance().Exists("Art/t.png"));

  // Once a bank has taken over a texture's sprite name, the name is the bank's, and the texture stays to the clear.
  ASSERT_TRUE(Pool({"Art/t.png"}));
  ASSERT_TRUE(Pool({"K/cover.asset"}));
  // Relies on the texture staying in the cache through the release below.
  const AssetProxy& cover_texture = *Resources().GetAssetCache().Find("Art/t.png");
  const auto counts = cover_texture.RefCount();
  Loader().ReleaseSprite("Art/t.png");
  EXPECT_EQ(cover_texture.RefCount(), counts);
  EXPECT_TRUE(Loader().GetSprite("Art/t.png"));

  // A bank that brought no count must not give one back.
  const Held<AssetProxy> other_holder = Resources().GetAssetCache().Hold("own");
  const auto own = std::make_shared<SpriteBank>();
  own->AddSprite("mine", std::make_shared<host::Sprite>());
  Loader().AddSpriteBank("own", own);
  EXPECT_TRUE(Loader().GetSprite("mine"));

  Loader().ClearAll();
  RunFrames(2);
  EXPECT_FALSE(texture || AssetPool::Instance().Exists("mine"));
  EXPECT_THAT(HeldHandles(), ElementsAre("own:1"));
}

TEST_F(LoadManagerTest, RepeatedAndOverlappingRequestsLoadOnceAndKeepOneCount) {
  ModuleAssetRefManager::Instance().OpenModule("shop");
  int deliveries = 0;
  ASSERT_TRUE(Await(R"(L:AddPoolTemplateLua({"K/c.anim", "K/c.anim", "K/c.anim"}, Done, Counted, 1, 0))"));
  // Three equal names make one delivery, yet the open module records three references, as its log
  // line shows.
  EXPECT_EQ(Lua<int>("return counted"), 1);
  ModuleAssetRefManager::Instance().LogSelf();
  EXPECT_EQ(CountLogged("moduleName:shop;openCount1\nexternal assetName:K/c.anim, refCount:3\n"), 1);

  // Both are queued before either loads: the second delivery finds the name pooled.
  int finishes = 0;
  for (int i = 0; i < 2; ++i) {
    Loader().AddPoolTemplate(
        {"K/m.mat"}, [&](host::Object*) { ++finishes; }, [&](host::Object*) { ++deliveries; });
  }
  ASSERT_TRUE(RunUntil([&] { return finishes == 2; }));
  EXPECT_EQ(deliveries, 2);
  // Each request gets its own delivery, but the pool keeps a single count, so that of the second
  // load has been given back.
  EXPECT_EQ(Resources().GetAssetCache().Find("K/m.mat")->RefCount(), 1);

  // A teardown from inside a delivery cancels the rest, and the next facade starts empty.
  ASSERT_TRUE(Await(R"(L:AddPoolTemplateLua({"P/unit.prefab", "K/sprites.asset"}, error, function()
                         ZephonEngine.LoadManager.Destroy(); Done() end, 0, 0))"));
  // `error` was passed as the finish function, so a finish after the teardown would show up in the
  // errors below.
  RunFrames(3);
  EXPECT_THAT(HeldHandles(), IsEmpty());
  EXPECT_FALSE(Loader().ContainsGameObject("P/unit.prefab") || AssetPool::Instance().Exists("K/m.mat"));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(LoadManagerTest, InstancesAreRecycledUnderTheirRoots) {
  EXPECT_TRUE(host::SceneObject::Find("GameObjectPool")) << "made with the facade";
  ASSERT_TRUE(Pool({"P/unit.prefab", "P/panel.prefab"}));
  host::SceneObject* const panel = Loader().GetGameObject("P/panel.prefab");
  const host::Ref<host::SceneObject> unit = Loader().GetGameObject("P/unit.prefab");
  const host::Component& cloth = *unit->GetComponent(host::TypeRegistry::Current().Get("Cloth"));
  EXPECT_EQ(ParentOf(panel), "UIPoolObject");
  EXPECT_TRUE(cloth.Enabled());

  Loader().ReleaseGameObject(unit);
  // The second release must not file the instance twice. If it did, the two requests below would
  // both return `unit`, and `second` would equal it.
  Loader().ReleaseGameObject(unit);
  EXPECT_FALSE(unit->ActiveSelf());
  EXPECT_EQ(ParentOf(unit.Get()), "GameObjectPool");
  EXPECT_EQ(Loader().GetGameObject("P/unit.prefab", &panel->GetTransform()), unit.Get());
  // The cloth component was enabled on the fresh instance; it is switched off by the recycling and
  // stays off on reuse.
  EXPECT_TRUE(unit->ActiveInHierarchy() && !cloth.Enabled());
  const host::Ref<host::SceneObject> second = Loader().GetGameObject("P/unit.prefab");
  EXPECT_NE(second, unit);

  // Carries the prefab's name but was not made by the pool. Its release destroys it instead of
  // filing it, so the reference is empty at the end.
  const host::Ref<host::SceneObject> stranger = host::SceneObject::Create("P/unit.prefab");
  Loader().ReleaseGameObject(stranger);
  // Under a name the pool does not know, the panel is not taken back: it stays active and its
  // prefab still shows two counts.
  panel->SetName("renamed");
  Loader().ReleaseGameObject(panel, true);
  // With `true` the instance is destroyed, not kept for reuse. The prefab stays pooled while
  // `second` is still out and leaves with that last instance.
  Loader().ReleaseGameObject(unit, true);
  EXPECT_TRUE(panel->ActiveSelf() && Loader().ContainsGameObject("P/unit.prefab"));
  Loader().ReleaseGameObject(second, true);
  RunFrames();
  EXPECT_FALSE(unit || second || stranger || Loader().ContainsGameObject("P/unit.prefab"));
  EXPECT_THAT(HeldHandles(), ElementsAre("P.bundle:1", "P/panel.prefab:2"));
}

TEST_F(LoadManagerTest, AnInstanceMayCallThePoolWhileItIsGivenBack) {
  ASSERT_TRUE(Pool({"P/unit.prefab"}));
  host::SceneObject* const unit = Loader().GetGameObject("P/unit.prefab");
  // Releasing `unit` disables it, which runs this in the middle of the release. By then the pool
  // must no longer offer `unit`, or the request would return an object on its way out, and the
  // nested release and clear must not give its count back again.
  unit->AddComponent<Meddler>().on_disable = [unit] {
    EXPECT_NE(Loader().GetGameObject("P/unit.prefab"), unit);
    Loader().ReleaseGameObject(unit, true);
    Loader().ClearAll();
  };
  Loader().ReleaseGameObject(unit, true);
  RunFrames();
  EXPECT_THAT(HeldHandles(), IsEmpty());
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(LoadManagerTest, AMemoryWarningSparesWhatIsNeededInUseOrPersistent) {
  Lua(R"(ZephonEngine.ModuleAssetRefManager.Instance:OpenModule("shop"); L:SetPersistentAssets{"K/c.anim"})");
  ASSERT_TRUE(Pool({"K/sprites.asset"}, LoadPriority::High));
  ASSERT_TRUE(Pool({"Art/t.png", "K/m.mat", "K/c.anim", "K/fonts.asset", "P/unit.prefab", "P/panel.prefab"}));
  // Ties the material to the live instance, which then holds a count on it whether or not the pool
  // still lists its name.
  Lua(R"(ZephonEngine.AssetRefManager.Instance:UpdateGameObjectDependence(L:GetGameObject("P/unit.prefab"),
                                                                          L:GetMaterial("K/m.mat")))");
  const auto pooled = [] {
    std::vector<std::string> names;
    for (const char* name : {"icon", "Art/t.png", "K/m.mat", "K/c.anim", "body", "P/unit.prefab", "P/panel.prefab"}) {
      // Prefabs are asked for through the facade and other assets through the pool. The result
      // follows the order of this list, which the matchers below rely on.
      if (AssetPool::Instance().Exists(name) || Loader().ContainsGameObject(name)) names.push_back(name);
    }
    return names;
  };

  Loader().ClearByMemoryWarning();
  // Only the material and the panel go. The sprite bank, loaded at High, stays with its texture
  // while "shop" is open, K/c.anim is persistent, and the unit has a live instance.
  EXPECT_THAT(pooled(), ElementsAre("icon", "Art/t.png", "K/c.anim", "body", "P/unit.prefab"));
  // The font bank also refers to K/m.mat, as "glow", so it has to go before the instance's count
  // can be read alone.
  Loader().ClearFonts(true);
  EXPECT_EQ(Resources().GetAssetCache().Find("K/m.mat")->RefCount(), 1) << "the instance's";
  Lua(R"(ZephonEngine.ModuleAssetRefManager.Instance:CloseModule("shop"); L:ClearByMemoryWarning())");
  // Closing the module removes what protected the sprite bank and its texture; the live instance
  // and the persistent mark still count.
  EXPECT_THAT(pooled(), ElementsAre("K/c.anim", "P/unit.prefab"));
  Loader().ClearAll();
  // A persistent asset outlasts even a full clear and goes only with the facade.
  EXPECT_THAT(pooled(), ElementsAre("K/c.anim"));
  LoadManager::Destroy();
  EXPECT_THAT(pooled(), IsEmpty());
  EXPECT_THAT(HeldHandles(), IsEmpty());
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(LoadManagerTest, ModulesFormAStackThatClosesFromTheTop) {
  ModuleAssetRefManager& modules = ModuleAssetRefManager::Instance();
  for (const char* name : {"A", "A", "B"}) modules.OpenModule(name);
  // An empty module name means the current module, here B.
  modules.AddMultiAssetRef({"x", "y", "x", "z"}, "");
  modules.AddAssetRef("y", "defaultModule");
  modules.ReleaseAssetRef("x", "");
  // "y" appears twice because B and defaultModule each list it. One release removed "x", although
  // it had been added twice.
  EXPECT_THAT(modules.GetAllModuleRefAsset(), ElementsAre("y", "y", "z"));

  // A is closed while B was opened last. A's record goes, and the empty name then stands for A, so
  // adding "w" is refused, while B's references are still logged.
  modules.CloseModule("A");
  modules.AddAssetRef("w", "");
  modules.LogSelf();
  EXPECT_FALSE(modules.GetModuleRefAsset("A"));
  for (const char* line : {"open module repeat", "AddAssetRef failure, the module not exit: A,assetName:w",
                           "moduleName:B;openCount1\nexternal assetName:y, refCount:1\n"}) {
    EXPECT_EQ(CountLogged(line), 1) << line;
  }
}

TEST_F(LoadManagerTest, ShadersLoadWhileTheirBundleIsPersistent) {
  const std::string shader = "Assets/Corvane/Shaders/Post/Blur.shader";
  EXPECT_FALSE(Loader().GetShader(shader));
  ASSERT_TRUE(Await(R"(L:LoadPersistentBundles({"Shader.bundle"}, Done, function(task) share = task.Process end))"));
  EXPECT_EQ(Lua<float>("return share"), 1);
  // The full clear leaves the persistent bundle open, so the shader can still be found.
  Loader().ClearAll();
  EXPECT_TRUE(Loader().GetShader(shader));
  Lua(R"(L:UnsetPersistentBundles{"Shader.bundle"}; L:SetPersistentBundlesByAssets{"K/sprites.asset", "unknown"})");
  // K/sprites.asset makes its own bundle persistent and also the Art bundle it draws from; the
  // unknown name adds nothing, and the shader bundle has closed.
  EXPECT_THAT(HeldHandles(), ElementsAre("Art.bundle:1", "K.bundle:1"));
}

TEST_F(LoadManagerTest, TheWarmUpRunsOnceAndPassesOverAMissingCollection) {
  Lua("L:LoadAndWarmupSVC(); L:LoadAndWarmupSVC()");
  ASSERT_TRUE(RunUntil([&] { return CountLogged("waiting SVCBank WarmUp") == 1; }));
  EXPECT_TRUE(Loader().GetShaderVariant("Shader/a.shadervariants")->IsWarmedUp());
  EXPECT_EQ(CountLogged("Already Load And Warmup SVC"), 1);
  // "gone" comes first in the bank, so the collection after it was warmed despite the miss.
  EXPECT_EQ(CountLogged("gone:not at pool"), 1);
}

// Each collection is warmed in a frame of its own, and reported in the frame after.
TEST_F(LoadManagerTest, TheWarmUpTakesOneCollectionAFrameAndReportsItAFrameLater) {
  const std::string bank = Loader().SVCBankName();
  // Both are pooled beforehand, so the frames counted below contain no loading.
  ASSERT_TRUE(Pool({bank, "Shader/a.shadervariants"}));
  AssetPool::Instance().AddSVCBank("empty", std::make_shared<ShaderVariantBank>());
  // The bank lists two names, each worth 0.5 even though "gone" is missing. Its third frame
  // delivers the last report and the finish together. An empty bank stays at 0, reports nothing
  // and finishes in its first frame. The repeated last entry shows that nothing fires twice.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {bank,
       {"process 0.5, reported [], finished 0", "process 1, reported [0.5], finished 0",
        "process 1, reported [0.5, 1], finished 1", "process 1, reported [0.5, 1], finished 1"}},
      {"empty", {"process 0, reported [], finished 1", "process 0, reported [], finished 1"}},
  };
  for (const auto& [name, expected] : cases) {
    const auto task = std::make_shared<WarmUpSVCTask>();
    std::vector<float> reported;
    int finishes = 0;
    // The handlers refer to locals of this pass, so the frames run below must take the task to its
    // finish before the pass ends.
    task->Init(
        name, [&](host::Object*) { ++finishes; }, [&](host::Object*) { reported.push_back(task->Process()); });
    task->Run();
    std::vector<std::string> frames;
    while (frames.size() < expected.size()) {
      RunFrames();
      frames.push_back(
          fmt::format("process {}, reported [{}], finished {}", task->Process(), fmt::join(reported, ", "), finishes));
    }
    EXPECT_EQ(frames, expected) << name;
  }
  EXPECT_TRUE(Loader().GetShaderVariant("Shader/a.shadervariants")->IsWarmedUp());
}

TEST_F(LoadManagerTest, ScenesLoadFromPooledBundlesAndUnknownOnesArePassedOver) {
  ASSERT_TRUE(Pool({"Maps/One.scene", "Maps/Two.scene"}));
  ASSERT_TRUE(Pool({"Maps/One.scene"}));
  Lua("function Note(p) steps[#steps + 1] = p end");
  Lua(R"(done = false; steps = {}; L:LoadScenesAsyncAdditiveLua({}, Done, Note))");
  EXPECT_FALSE(Lua<bool>("return done")) << "its body starts in the next frame";
  RunFrames();
  EXPECT_TRUE(Lua<bool>("return done and #steps == 0"));
  ASSERT_TRUE(Await(R"(steps = {}; L:LoadScenesAsyncAdditiveLua({"One", "Nowhere", "Two"}, Done, Note))"));
  const auto steps = Lua<std::vector<float>>("return steps");
  // Two of three names exist, and 0.66 lies just under two thirds.
  EXPECT_TRUE(std::ranges::is_sorted(steps) && steps.back() > 0.66f);
  EXPECT_TRUE(host::SceneObject::Find("First") && host::SceneObject::Find("Second"));

  Loader().ReleaseAssetProxyByName("Maps/One.scene");
  // The bundle stays open after this release because the other scene is still pooled from it.
  EXPECT_EQ(host::AssetLibrary::OpenBundleCount(), 1);
  ASSERT_TRUE(Await(R"(steps = {}; L:UnLoadScenesAsyncAdditiveLua({"One", "Nowhere", "Two", "Two"}, Done, Note))"));
  // Progress goes by place in the list: "One" is 1 of 4 and the first "Two" is 3 of 4. The unknown
  // name and the repeated "Two" report no step.
  EXPECT_THAT(Lua<std::vector<float>>("return steps"), ElementsAre(0.25f, 0.75f));
  EXPECT_FALSE(host::SceneObject::Find("First") || host::SceneObject::Find("Second"));
  // One error from the load and two from the unload: "Nowhere" both times, and the second "Two".
  EXPECT_EQ(Errors().size(), 3);
  Loader().ClearAll();
  EXPECT_THAT(HeldHandles(), IsEmpty());
}

TEST_F(LoadManagerTest, AHandlerThatFailsOrClearsLeavesNoCountBehind) {
  // The step handler fails for both assets, yet both end up pooled and `Done` still runs.
  ASSERT_TRUE(Await(R"(L:AddPoolTemplate({"K/m.mat", "K/c.anim"}, Done, function() error("oops") end, 0, 0))"));
  EXPECT_TRUE(Loader().GetMaterial("K/m.mat") && Loader().GetUnitAnimation("K/c.anim"));
  // The handler clears everything during the first delivery. A second delivery would trip its
  // assert and a finish would call `error`, so the error total must stay at the two from above.
  ASSERT_TRUE(Await(R"(L:AddPoolTemplateLua({"P/unit.prefab", "P/panel.prefab", "K/sprites.asset"}, error,
                                            function() assert(not done); L:ClearAll(); Done() end, 0, 0))"));
  RunFrames(3);
  EXPECT_THAT(HeldHandles(), IsEmpty());
  EXPECT_EQ(Errors().size(), 2);
}

}  // namespace
}  // namespace ZephonEngine
