/*
 * Checks loading from loose files instead of bundles: one file per frame through the pool, bundle
 * calls that have no bundle to open, and the lookup of files by language. The fixture writes a
 * small content tree and starts on it. The tests then drive the loader by frames, or run a lookup
 * task on its own, and read back handles, log lines and errors.
 */
#include "host/base/environment.h"
#include "host/base/files.h"
#include "resources/manager/dev_load_file_indices_task.h"
#include "resources/tasks/load_task.h"
#include "support/resource_test.h"

namespace ZephonEngine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DevelopModeTest : public test::ResourceTest {
 protected:
  DevelopModeTest() {
    // Written before the start because the entry t.png.link holds this file's path; requests then
    // ask for plain t.png.
    host::WriteFile(folder / "outside.png", host::Texture(2, 2).ToPng());
    test::StartWithContent(test::AsAssets({
                               {"a.anim", "{}"},
                               {"b.anim", "{}"},
                               {"t.png.link", folder / "outside.png"},
                               {"Shader/S.shader", "{}"},
                               {"Meta/units.bytes", "table"},
                               {"Localization/en_US/UI/x.txt", ""},
                               {"Localization/en_US/UI/x.txt.meta", ""},
                               {"Localization/Invariant/y.txt", ""},
                               {"Localization/zh_CN/z.txt", ""},
                           }),
                           true);
  }

  static std::shared_ptr<DevLoadFileIndicesTask> BuildLookup(const std::string& folder) {
    const auto task = std::make_shared<DevLoadFileIndicesTask>(host::Environment::Current().package_folder + folder);
    task->Run();
    RunFrames();
    return task;
  }
};

TEST_F(DevelopModeTest, OneLooseFileLoadsPerFrameAndAMissOrCancelKeepsNoCount) {
  std::vector<float> steps;
  Loader().AddPoolTemplate({"t.png", "missing.anim", "a.anim", "b.anim"}, {},
                           [&](host::Object* task) { steps.push_back(static_cast<LoadAssetTask*>(task)->Process()); });
  // Three frames leave b.anim still waiting when the cancel comes. With four names each is worth a
  // quarter, so the two reports read 0.25 and 0.5, and the missing name leaves a log line but no
  // handle.
  RunFrames(3);
  Resources().CancelTasks(LoadPriority::High);
  EXPECT_THAT(steps, ElementsAre(0.25f, 0.5f));
  EXPECT_EQ(CountLogged("Can't Load Asset in Assets/Corvane/missing.anim"), 1);
  EXPECT_THAT(HeldHandles(), ElementsAre("a.anim:1", "t.png:1"));
  EXPECT_TRUE(Loader().GetSprite("t.png"));
}

TEST_F(DevelopModeTest, BundleOperationsWorkWithoutBundles) {
  Lua(R"(ZephonEngine.LoadManager.Instance:LoadPersistentBundles({"x"}, function() done = true end))");
  RunFrames();
  EXPECT_TRUE(Lua<bool>("return done == true"));
  EXPECT_TRUE(Loader().GetShader("Assets/Corvane/Shader/S.shader"));
  Resources().CreateMetaTableCache("", "Meta", "");
  EXPECT_EQ(Resources().GetMetaTable("units"), "table");
  EXPECT_THROW(Resources().GetMetaTable("missing"), std::system_error);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(DevelopModeTest, TheLookupListsTheFilesOfTheLanguageAndTheInvariantOnes) {
  // The absent folder succeeds until a language is set and fails afterwards, so these lines depend
  // on their order.
  EXPECT_TRUE(BuildLookup("/nowhere")->Success());
  EngineSystem::Current().SetLanguage(Language::en_US());
  EXPECT_THAT(BuildLookup("/nowhere")->Error(), testing::HasSubstr("but Not Find"));
  EXPECT_THAT(BuildLookup("/Corvane/Meta")->Error(), testing::HasSubstr("bug Not Find"));

  const auto task = BuildLookup("/Corvane/Localization");
  ASSERT_TRUE(task->Success());
  const ResBundleIndices& lookup = *task->ResIndices();
  // Keys drop the language folder: UI/x.txt is found under en_US and y.txt under Invariant, while
  // zh_CN files and .meta files stay out.
  EXPECT_EQ(lookup.GetNativeAssetPath("UI/x.txt", "P"), "P/Localization/en_US/UI/x.txt");
  EXPECT_TRUE(lookup.HasAssetInfo("y.txt"));
  EXPECT_FALSE(lookup.HasAssetInfo("z.txt") || lookup.HasAssetInfo("UI/x.txt.meta"));
}

}  // namespace
}  // namespace ZephonEngine
