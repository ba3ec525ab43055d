/*
 * Exercises loading through bundles: tasks that open bundles and deliver assets, caches that count
 * who holds what, and a queue that orders requests by priority. A delivered asset holds its bundle
 * and the assets it depends on, and releasing it lets go of the whole chain. A test either runs a
 * task of its own through NewTask and Complete or sends requests to the shared loader. HeldHandles
 * then lists, as name:count, what is still held.
 */
#include <filesystem>

#include "engine/files/file_util.h"
#include "host/assets/asset_library.h"
#include "host/base/files.h"
#include "resources/pools/asset_ref_manager.h"
#include "resources/tasks/load_bundle_asset_task.h"
#include "resources/tasks/load_bundle_task.h"
#include "resources/tasks/load_local_asset_task.h"
#include "support/resource_test.h"
#include "update/folders/path_tools.h"

namespace ZephonEngine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

class BundleLoadingTest : public test::ResourceTest {
 protected:
  BundleLoadingTest() {
    // A folder under Corvane gives its bundle the name, as in A.bundle. bad.anim is there to fail
    // on loading, and bank.asset names one texture twice, so that dependence counts 2.
    test::StartWithContent({
        {"Corvane/A/a.anim", "{}"},
        {"Corvane/A/bad.anim", R"({"nonsense": 1})"},
        {"Corvane/B/b.anim", "{}"},
        {"Corvane/C/c.anim", "{}"},
        {"Corvane/Art/t.png", host::Texture(2, 2).ToPng()},
        {"Corvane/UI/bank.asset",
         R"({"type": "SpriteBank", "spriteNameList": ["s", "z"], "spriteList": ["Art/t.png", "Art/t.png"]})"},
        {"Corvane/Meta/units.bytes", "table"},
        {"Corvane/Lua/UI/Shop.lua", ""},
        {"builtin/Words.txt", "words"},
    });
  }

  static BundleCache& Bundles() { return *Resources().GetBundleCache(); }

  /// A task outside the pool, whose deliveries nobody takes.
  static std::shared_ptr<LoadBundleAssetTask> NewTask(Names names) {
    const auto task = std::make_shared<LoadBundleAssetTask>();
    // The cache pointers are built with an empty owner: they refer to the caches without keeping
    // them alive, so the caches must outlive the task.
    task->Init(std::make_shared<LoadTemplateData>(std::move(names)), Resources().ResIndices(),
               {std::shared_ptr<void>(), &Bundles()}, {std::shared_ptr<void>(), &Resources().GetAssetCache()},
               "Assets/Corvane");
    return task;
  }

  static bool Complete(CoroutineTask& task) {
    task.Run();
    return RunUntil([&] { return task.Finished(); });
  }

  /// Notes in `finished` when it finishes.
  void Request(const std::string& label, LoadPriority priority, int id = 0) {
    // Requests want the same asset and differ by label. The label is captured by value because the
    // callback can run after this method has returned.
    Loader().AddPoolTemplate(
        {"A/a.anim"}, [=, this](host::Object*) { finished.push_back(label); }, {}, priority, id);
  }

  Names finished;
};

TEST_F(BundleLoadingTest, ADeliveredAssetHoldsItsBundlesAndDependencesUntilItIsReleased) {
  const auto task = NewTask({"UI/bank.asset", "", "unknown", "UI/bank.asset"});
  ASSERT_TRUE(Complete(*task));
  // The empty name is skipped and the repeated one counted once: the bank is held 1 time, and the
  // one release below closes everything.
  EXPECT_THAT(task->ErrorList(), ElementsAre("unknown"));
  EXPECT_EQ(task->Process(), 1);
  EXPECT_THAT(HeldHandles(), ElementsAre("Art.bundle:2", "Art/t.png:2", "UI.bundle:1", "UI/bank.asset:1"));
  EXPECT_EQ(static_cast<SpriteBank&>(*task->CurLoadAsset()).spriteList[0]->GetTexture(),
            Resources().GetAssetCache().Find("Art/t.png")->InnerAsset());

  Resources().GetAssetCache().ReleaseProxyByName("UI/bank.asset");
  EXPECT_THAT(HeldHandles(), IsEmpty());
  EXPECT_EQ(host::AssetLibrary::OpenBundleCount(), 0);
}

TEST_F(BundleLoadingTest, AFailedAssetIsListedOnceWhileItsUnitWaits) {
  // This hold keeps bad.anim listed after its load has failed, and with a.anim it makes up the 2
  // on A.bundle. The task keeps nothing of the failed asset, and one delivered out of two gives
  // 0.5.
  const Held<AssetProxy> other_holder = Resources().GetAssetCache().Hold("A/bad.anim");
  const auto task = NewTask({"A/bad.anim", "A/a.anim"});
  task->SetMaxLoadingSession(1);
  ASSERT_TRUE(Complete(*task));
  EXPECT_THAT(task->ErrorList(), ElementsAre("A/bad.anim"));
  EXPECT_EQ(task->Process(), 0.5f);
  EXPECT_THAT(HeldHandles(), ElementsAre("A.bundle:2", "A/a.anim:1", "A/bad.anim:1"));
}

TEST_F(BundleLoadingTest, TheLeastHeldBundlesOpenFirstWithinTheLimitAndACancelGivesAllBack) {
  const auto task = NewTask({"A/a.anim", "A/bad.anim", "B/b.anim", "C/c.anim"});
  task->SetMaxLoadingSession(2);
  task->Run();
  RunFrames();
  // Two of the wanted assets are in A.bundle and one each in B and C, so with two places B and C
  // go first.
  EXPECT_FALSE(Bundles().Find("A.bundle")->IsLoading());
  EXPECT_TRUE(Bundles().Find("B.bundle")->IsLoading() && Bundles().Find("C.bundle")->IsLoading());

  // Two bundles are still opening at this point. The request that follows shows that an
  // interrupted load leaves B.bundle usable.
  task->CancelNow();
  EXPECT_THAT(HeldHandles(), IsEmpty());
  ASSERT_TRUE(Pool({"B/b.anim"}));
  EXPECT_TRUE(Loader().GetUnitAnimation("B/b.anim"));
}

TEST_F(BundleLoadingTest, ADamagedCopyIsRetriedFromThePackageAndThenReported) {
  const std::string name = Resources().GetRealAssetFileName("A.bundle");
  const std::string sound = host::ReadFile(PackagedBundle("A.bundle"));
  for (const std::string& place :
       {EngineSystem::Current().PersisDataPath(), PathTools::SeparateStreamingAssetsPath()}) {
    ClearLog();
    // Half a bundle cannot be opened, so the load fails at this place and goes on to the packaged
    // copy.
    host::WriteFile(place + "/" + name, sound.substr(0, sound.size() / 2));
    ASSERT_TRUE(Pool({"A/a.anim"}));
    EXPECT_TRUE(Loader().GetUnitAnimation("A/a.anim"));
    EXPECT_EQ(CountLogged("Load Bundle A.bundle Failed. At: " + place), 1);
    EXPECT_EQ(CountLogged("Use BackUpBundleURL , Proxy Name is : A.bundle"), 1);
    // Closes the bundle so that the next round has to open it again; the damaged copy is removed
    // because the first place would otherwise be tried again before the second.
    Loader().ClearAll();
    std::filesystem::remove(place + "/" + name);
  }

  ClearLog();
  std::filesystem::remove(PackagedBundle("A.bundle"));
  const auto task = NewTask({"A/a.anim"});
  ASSERT_TRUE(Complete(*task));
  EXPECT_THAT(task->ErrorList(), ElementsAre("A/a.anim"));
  // With the package gone as well both tries fail: two failures, but one change to the backup.
  EXPECT_EQ(CountLogged("Load Bundle A.bundle Failed"), 2);
  EXPECT_EQ(CountLogged("Use BackUpBundleURL"), 1);
  EXPECT_THAT(HeldHandles(), IsEmpty());
}

TEST_F(BundleLoadingTest, ACycleInTheDependenceIndexLoadsAndCloses) {
  const auto index = std::make_shared<AssetDependenceIndices>();
  // A line is an asset, a tab and name:count pairs. a lists itself, a, b and c form a ring, and an
  // unknown name comes with a negative count. b ends at 3 from a's entry, and the ring must still
  // come down to nothing after ClearAll.
  index->LoadBytes("A/a.anim\tB/b.anim:3,A/a.anim:1\nB/b.anim\tC/c.anim:1,gone:-5\nC/c.anim\tA/a.anim:1\n");
  AssetRefManager::Instance().SetDependenceIndices(index);
  ASSERT_TRUE(Pool({"A/a.anim"}));
  EXPECT_TRUE(Loader().GetUnitAnimation("A/a.anim"));
  EXPECT_EQ(Resources().GetAssetCache().Find("B/b.anim")->RefCount(), 3);
  Loader().ClearAll();
  EXPECT_THAT(HeldHandles(), IsEmpty());
}

TEST_F(BundleLoadingTest, HighRequestsGoFirstAndReplaceTheirOwnId) {
  Request("paused", LoadPriority::Default);
  RunFrames();
  Request("waiting", LoadPriority::Default);
  // Overtakes paused and becomes the current task, so its replacement 7 inherits the current
  // place. The later 3 likewise keeps the rank of the entry it replaces, ahead of the request
  // without an id.
  Request("replaced while current", LoadPriority::High, 7);
  Request("replaced while listed", LoadPriority::High, 3);
  Request("no id", LoadPriority::High);
  Request("3", LoadPriority::High, 3);
  Request("7", LoadPriority::High, 7);
  Request("dropped", LoadPriority::Invalid);
  ASSERT_TRUE(RunUntil([&] { return !finished.empty() && finished.back() == "waiting"; }));
  EXPECT_THAT(finished, ElementsAre("7", "3", "no id", "paused", "waiting"));
  EXPECT_THAT(HeldHandles(), ElementsAre("A.bundle:1", "A/a.anim:1"));
}

TEST_F(BundleLoadingTest, EachClearCancelsUpToItsOwnPriority) {
  Request("default", LoadPriority::Default);
  Request("high", LoadPriority::High);
  // Cancels Default but not High. ClearAll further down cancels High but not Permanent, and
  // destroying the manager ends Permanent too.
  Loader().ClearByMemoryWarning();
  ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }));

  // Lets go of the asset that the last request loaded, so that the next ones have to load again
  // and can still be cancelled on the way.
  Loader().ClearAll();
  Request("cleared", LoadPriority::High);
  Request("permanent", LoadPriority::Permanent);
  Loader().ClearAll();
  ASSERT_TRUE(RunUntil([&] { return finished.size() == 2; }));

  Loader().ClearAll();
  Request("destroyed", LoadPriority::Permanent);
  LoadManager::Destroy();
  RunFrames(5);
  EXPECT_THAT(finished, ElementsAre("high", "permanent"));
  EXPECT_THAT(HeldHandles(), IsEmpty());
}

TEST_F(BundleLoadingTest, ATaskThatItsHandlerCancelsMakesWayForTheNext) {
  // The handler cancels its own task while that task is still calling it, and the queue has to
  // move on all the same.
  Loader().AddPoolTemplate({"B/b.anim"}, {}, [](host::Object* sender) { static_cast<LoadTask*>(sender)->CancelNow(); });
  Request("next", LoadPriority::Default);
  EXPECT_TRUE(RunUntil([&] { return !finished.empty(); }));
}

TEST_F(BundleLoadingTest, ARequestThatARestartStoppedDoesNotBlockTheNextRun) {
  // Taken before the stop, because the restarted engine is given its index from here.
  const auto indices = Resources().ResIndices();
  Request("never cancelled", LoadPriority::Invalid);
  LoadManager::Destroy();
  test::StopEngine();
  RunFrames();
  EXPECT_THROW(LoadManager::Instance(), std::logic_error);

  test::StartEngine().ResourceManager().SetResIndices(indices);
  EXPECT_TRUE(Pool({"B/b.anim"}));
  EXPECT_THAT(finished, IsEmpty());
}

TEST_F(BundleLoadingTest, OpenedBundlesStayOnlyWhenTheFinishHandlerKeepsThem) {
  Names errors;
  Resources().LoadBundles(
      {"UI.bundle", "Art.bundle", "nowhere"},
      [&](host::Object* sender) {
        errors = static_cast<LoadBundleTask*>(sender)->ErrorList();
        // Both bundles are open while the handler runs. UI.bundle is made persistent here and
        // stays; Art.bundle is let go afterwards.
        EXPECT_EQ(host::AssetLibrary::OpenBundleCount(), 2);
        Resources().SetBundlePersist("UI.bundle", false);
      },
      {}, true);
  Resources().CancelTasks(LoadPriority::Invalid);
  ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
  EXPECT_THAT(errors, ElementsAre("Art.bundle"));
  EXPECT_EQ(CountLogged("LoadBundles: Can not find file in ResIndicesnowhere"), 1);
  EXPECT_THAT(HeldHandles(), ElementsAre("UI.bundle:1"));

  // An ordinary release of a persistent bundle is logged and leaves it loaded; UnsetBundlePersist
  // is what lets it close.
  Bundles().ReleaseProxyByName("UI.bundle");
  EXPECT_EQ(CountLogged("Close a Persist AssetsBundle: UI.bundle"), 1);
  EXPECT_TRUE(Bundles().IsLoaded("UI.bundle"));
  Resources().UnsetBundlePersist("UI.bundle", false);
  EXPECT_THAT(HeldHandles(), IsEmpty());
}

TEST_F(BundleLoadingTest, StoredNamesCarryTheDigestOfTheIndexThatListsThem) {
  EXPECT_EQ(Resources().GetRealLuaFileName("UI/Shop.lua"), "UI/Shop." + FileUtil::GetMD5OfBytes("") + ".lua");
  // Without its folder the name is in no index and comes back unchanged. Further down, an entry in
  // the localized index takes precedence over the main one.
  EXPECT_EQ(Resources().GetRealLuaFileName("Shop.lua"), "Shop.lua");
  const auto localized = std::make_shared<LuaFileIndices>();
  localized->Add("UI", "Shop.lua", "D", 0);
  Resources().SetLocalizationLuaIndices(localized);
  EXPECT_EQ(Resources().GetRealLuaFileName("UI/Shop.lua"), "UI/Shop.D.lua");
}

TEST_F(BundleLoadingTest, MetaTablesComeFromTheMainBundleOrFromTheirOwn) {
  EXPECT_FALSE(Resources().GetMetaTable("units"));
  Resources().CreateMetaTableCache("Meta.bundle", "", "Assets/Corvane/Meta");
  Resources().CreateMetaTableCache("A.bundle", "", "");
  // The cache does not open Meta.bundle itself: the table is missing until something else loads
  // that bundle, and the failed look-up is not remembered. A second cache is refused while one
  // exists.
  EXPECT_FALSE(Resources().GetMetaTable("units"));
  EXPECT_THAT(Errors(), ElementsAre("Create MetaTable File Cache Repeat",
                                    "Load TextFile Failed: Load units: null TextAsset Assets/Corvane/Meta/units.bytes "
                                    "at Meta.bundle"));
  ASSERT_TRUE(Pool({"Meta/units.bytes"}));
  EXPECT_EQ(Resources().GetMetaTable("units"), "table");
  Resources().CloseMetaTableCache();
  Loader().ClearAll();
  EXPECT_THAT(HeldHandles(), IsEmpty());

  // Works on a copy, so the index taken from the resource manager stays as it is. The copy lists
  // units as a file in Meta.bundle, so the table is found there although the cache is set to
  // A.bundle. The second look-up adds no further persistent hold.
  const auto listed = std::make_shared<ResBundleIndices>(*Resources().ResIndices());
  listed->BuildAssetInfo("units", "Meta.bundle", AssetInfo::StorageMode::BundleFile, nullptr, nullptr);
  Resources().SetResIndices(listed);
  Resources().CreateMetaTableCache("A.bundle", "", "Assets/Corvane/Meta");
  EXPECT_EQ(Resources().GetMetaTable("units"), "table");
  EXPECT_EQ(Resources().GetMetaTable("units"), "table");
  EXPECT_EQ(Bundles().Find("Meta.bundle")->PersistCount(), 1);
}

TEST_F(BundleLoadingTest, LocalAssetsGoToTheCallbackWhenThereIsOne) {
  for (const bool with_callback : {false, true}) {
    const auto task = std::make_shared<LoadLocalAssetTask>();
    if (with_callback) task->AddAsset_CB = [&](const std::string& name, auto) { finished.push_back(name); };
    task->Init({"Words", "Missing"}, "prefix");
    ASSERT_TRUE(Complete(*task));
    EXPECT_THAT(task->ErrorList(), ElementsAre("Missing"));
    // With a callback the asset is handed over and does not count as progress; without one, one of
    // two names gives 0.5.
    EXPECT_EQ(task->Process(), with_callback ? 0 : 0.5f);
  }
  EXPECT_THAT(finished, ElementsAre("Words"));
}

}  // namespace
}  // namespace ZephonEngine
