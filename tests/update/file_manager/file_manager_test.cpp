#include "update/file_manager/file_manager.h"

#include "engine/files/file_util.h"
#include "engine/index_tasks/load_asset_version_task.h"
#include "host/base/environment.h"
#include "host/base/files.h"
#include "resources/manager/base_resource_manager.h"
#include "resources/pools/asset_ref_manager.h"
#include "services/http_server.h"
#include "support/engine_test.h"
#include "update/download/http_download_single_task.h"
#include "update/file_manager/record_selection.h"

namespace ZephonEngine {
namespace {

using host::WriteFile;

class FileManagerTest : public test::EngineTest {
 protected:
  static FileManager& Files() { return Engine().FileManager(); }

  /// Starts an operation with a finish callback, and gives the task that called it.
  template <class T = Task>
  static std::shared_ptr<T> Await(host::FunctionRef<void(EngineEventHandler)> start) {
    std::shared_ptr<T> sender;
    start([&](host::Object* task) { sender = host::Share(&dynamic_cast<T&>(*task)); });
    if (!RunUntil([&] { return sender != nullptr; })) throw std::runtime_error("the callback never came");
    return sender;
  }

  static void LoadIndices() {
    const auto versions = Await<LoadAssetVersionTask>([](auto done) { Files().ReadLocalAssetVersion(done); });
    Engine().SetAppAssetVersion(versions->AppVersion());
    Engine().SetDynamicAssetVersion(versions->Version());
    for (auto load :
         {&FileManager::LoadFileIndices, &FileManager::LoadLuaIndices, &FileManager::LoadDependenceIndices}) {
      Await([&](auto done) { (Files().*load)(done); });
    }
  }
};

TEST_F(FileManagerTest, TheVersionsNameTheIndicesThatItInstalls) {
  WriteFile(Packaged("Version/Version.bytes"), "F1|S1|S1|L|C");
  WriteFile(Packaged("Version/FileIndex.F1.bytes"), "Dependences.bytes\tD1\t1\t\t\t\nold\tO\t1\tA;\t\t\t\t1.1.0\n");
  WriteFile(Packaged("Dependences.D1.bytes"), "Old\tB:1");
  WriteFile(host::Environment::Current().BuiltInFolder() + "/Android/Version/LuaIndex.S1.bytes", "\tOld.lua,O,1;");
  ASSERT_TRUE(Files().WriteLocalAssetVersion(std::make_shared<AssetVersion>("F2", "S2", "L", "C")));
  WriteFile(Writable("Version/FileIndex.F2.bytes"), "Dependences.bytes\tD2\t1\t\t\t\nnew\tN\t1\tA;\t\t\t\t1.2.0\n");
  WriteFile(Writable("Dependences.D2.bytes"), "New\tB:1");
  WriteFile(Writable("Version/LuaIndex.S2.bytes"), "\tNew.lua,N,1;");
  LoadIndices();

  BaseResourceManager& resources = Engine().ResourceManager();
  EXPECT_EQ(resources.ResIndices(), Files().ResIndices());
  EXPECT_TRUE(Files().ResIndices()->HasBundleFileInfo("old"));
  EXPECT_EQ(Files().ResIndices()->GetAssetInfo("A")->VirtualPath(), "new");
  EXPECT_TRUE(resources.LuaIndices()->Find("Old.lua") && resources.LuaIndices()->Find("New.lua"));
  EXPECT_THAT(Errors(), testing::IsEmpty());

  std::filesystem::remove(Writable("Dependences.D2.bytes"));
  LoadIndices();
  EXPECT_EQ(CountLogged("FileManager LoadDependenceIndices Null"), 1);
  EXPECT_TRUE(AssetRefManager::Instance().DependenceIndices()->AssetDependenceDic().Find("New"));
}

TEST_F(FileManagerTest, InDevelopmentModeOnlyTheFileIndexNeedsATask) {
  test::StopEngine();
  test::StartEngine(true);
  std::vector<host::Object*> senders;
  Files().LoadLuaIndices([&](host::Object* sender) { senders.push_back(sender); });
  Files().LoadDependenceIndices([&](host::Object* sender) { senders.push_back(sender); });
  EXPECT_THAT(senders, testing::ElementsAre(nullptr, nullptr));

  Engine().SetLanguage(Language::en_US());
  WriteFile(host::Environment::Current().package_folder + "/Corvane/Localization/en_US/title.txt", "");
  Await([](auto done) { Files().LoadFileIndices(done); });
  EXPECT_TRUE(Files().ResIndices()->HasAssetInfo("title.txt"));
}

TEST_F(FileManagerTest, RecordsAreChosenByVersionAndThenByLanguage) {
  const struct {
    const char *desired, *old_version, *old_language, *new_version, *new_language;
    bool replaces;
  } cases[] = {
      {"en_US", "1.0.0", "en_US", "1.1.0", "zh_CN", true},
      {"en_US", "1.1.0", "zh_CN", "1.0.0", "en_US", false},
      {"en_US", "1.0.0", "en_US", "01.0.0", "en_US", false},
      {"en_US", "1.0.0", "en_US", "absent", "en_US", false},
      {"en_US", "1.0.0", "en_US", "1.0.0", "Invariant", false},
      {"en_US", "1.0.0", "zh_CN", "1.0.0", "Invariant", true},
      {"en_US", "1.0.0", "Invariant", "1.0.0", "zh_CN", false},
      {"Invariant", "1.0.0", "Invariant", "1.0.0", "en_US", false},
      {"Invariant", "1.0.0", "en_US", "1.0.0", "zh_CN", true},
  };
  for (int row = 0; const auto& c : cases) {
    VersionControl old;
    old.SetVersion(Version::FromString(c.old_version));
    old.SetLanguage(Language::FromString(c.old_language));
    EXPECT_EQ(DefaultFilter(&old, Version::FromString(c.new_version), Language::FromString(c.new_language),
                            Language::FromString(c.desired)),
              c.replaces)
        << row;
    ++row;
  }
}

TEST_F(FileManagerTest, UpdatesFetchTheRightLanguageAndScriptFlavour) {
  services::HttpServer server;
  server.Route("/", [](const services::Request&) { return services::Response{.body = "x"}; });
  const std::string url = server.Url() + "Android";
  Engine().SetLanguage(Language::en_US());
  WriteFile(Writable("Version/FileIndex.bytes"), "en.b\t\t1\t\t\t\ten_US\nzh.b\t\t1\t\t\t\tzh_CN\nany.b\t\t1\t\t\t\n");
  WriteFile(Writable("scripts.bytes"), "\tMain.lua,,1;");
  Await([&](auto done) { Files().UpdateFilesFromLocalFileIndices(url, done, nullptr, nullptr); });
  Await([&](auto done) { Files().UpdateFilesFromLuaIndices(url, "scripts.bytes", done, nullptr, nullptr); });

  std::vector<std::string> paths;
  for (const services::Request& request : server.TakeRequests()) paths.push_back(request.path);
  EXPECT_THAT(paths,
              testing::UnorderedElementsAre("/Android/en.b", "/Android/any.b", "/Android/Lua/64/Main.lua.bytes"));
  EXPECT_TRUE(host::FileExists(Writable("Lua/Main..lua.bytes")));
}

TEST_F(FileManagerTest, ADigestThatLeadsOutsideFailsTheDownloadAndTheUpdate) {
  services::HttpServer server;
  const std::string path = FileUtil::VersionedName("Version/FileIndex.bytes", "/../../../evil");
  EXPECT_FALSE(Await<HttpDownloadSingleTask>([&](auto done) {
                 Files().DownloadSingleFile(server.Url() + "x", path, "", 0, done, nullptr);
               })->Success());
  EXPECT_FALSE(Await<UpdateFilesTask>([&](auto done) {
                 Files().UpdateFilesFromFileIndices(server.Url(), path, done, nullptr, nullptr);
               })->Success());
  EXPECT_EQ(CountLogged(path), 2);
  EXPECT_THAT(server.TakeRequests(), testing::IsEmpty());
}

TEST_F(FileManagerTest, ARestartComesAfterTheCallbackAndWithoutTheVersionFolder) {
  const std::string version_file = Files().FullDynamicVersionPath();
  WriteFile(version_file, "a|b");
  WriteFile(Writable("stray"), "");
  std::vector<std::string> events;
  const auto note = [&](std::string event) {
    events.push_back(event + (host::FileExists(version_file) ? " with" : " without"));
  };
  EngineHooks::Current().restart_game = [&] {
    note("restart");
    test::StopEngine();
  };

  Await([](auto done) { Files().StartCheckPersistentDataPathFiles(done, false); });
  EXPECT_FALSE(host::FileExists(Writable("stray")));
  Files().StartCheckPersistentDataPathFiles([&](host::Object*) { note("finish"); }, true);
  ASSERT_TRUE(RunUntil([] { return !EngineSystem::Instance(); }));
  EXPECT_THAT(events, testing::ElementsAre("finish with", "restart without"));
}

TEST_F(FileManagerTest, ScriptsCheckAndWipeThroughTheFacade) {
  int restarts = 0;
  EngineHooks::Current().restart_game = [&] { ++restarts; };
  WriteFile(Writable("Lua/Config.lua.bytes"), "");
  WriteFile(Writable("stray"), "");
  const auto run = [&](std::string_view operation) {
    Lua(fmt::format("done = false ZephonEngine.LoadManager.Instance:{}(function() done = true end)", operation));
    return RunUntil([&] { return Lua<bool>("return done"); });
  };

  ASSERT_TRUE(run("CheckPersistentDataPathFiles"));
  EXPECT_FALSE(host::FileExists(Writable("stray")));
  EXPECT_EQ(restarts, 0);
  ASSERT_TRUE(run("DeleteAllPersistentDataPathFiles"));
  EXPECT_FALSE(host::FileExists(Writable("Lua/Config.lua.bytes")));
  EXPECT_EQ(restarts, 1);
}

}  // namespace
}  // namespace ZephonEngine
