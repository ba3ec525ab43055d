/*
 * Runs the jobs that clean a download folder and then looks at which files are left. Each job is
 * wrapped in a FilesOperationContextTask, run to its end and asked for its success. The folder
 * holds a link to a second folder outside it, whose file has to survive both the check and the
 * wipe. The check compares files with a bundle index and a script index, while the wipe takes no
 * index.
 */
#include "engine/config/engine_config.h"
#include "engine/files/file_util.h"
#include "engine/folder_jobs/check_files_integrity_task.h"
#include "host/base/files.h"
#include "host/base/text.h"
#include "support/engine_test.h"

namespace ZephonEngine {
namespace {

namespace fs = std::filesystem;

class FolderJobsTest : public test::EngineTest {
 protected:
  FolderJobsTest() {
    // Written first, because this also creates the folder that the link points to.
    host::WriteFile(outside, "good");
    fs::create_directories(root);
    fs::create_directory_symlink(folder / "outside", root + "/linked");
  }

  static bool Succeeds(std::shared_ptr<BaseFilesOperationTask> job) {
    const auto task = std::make_shared<FilesOperationContextTask>(std::move(job));
    // Coming to an end is not enough: a job that stopped on an error completes as well.
    return Complete(task) && task->Success();
  }

  /// A spared word above the folder must spare nothing.
  const std::string root = folder / "Version/com.app/files";
  const std::string outside = folder / "outside/precious";
};

TEST_F(FolderJobsTest, TheCheckKeepsWhatIsListedWithItsDigestAndTheSparedFiles) {
  // The digest of the content that the cases write by default, so a file with other content counts
  // as damaged.
  const std::string digest = FileUtil::GetMD5OfBytes("good");
  const auto files = std::make_shared<ResBundleIndices>();
  // The names put dots into folders and stems, leave out the extension, or already carry the
  // digest, since the check has to relate names on disk to these.
  for (const std::string& name : std::vector<std::string>{"a.bundle", "bad.bundle", "v1.2/my.hero.bundle",
                                                          "en.US/x.y.bnk", "bare", "s." + digest + ".wem"}) {
    files->BuildBoundFileInfo(AssetFileInfo::FromCsv(fmt::format("{}\t{}\t4\t\t\t", name, digest)));
  }
  const auto scripts = std::make_shared<LuaFileIndices>();
  // The empty folder name before the tab places both scripts directly under "Lua".
  scripts->Add(fmt::format("\tMain.lua,{0},4;Bad.lua,{0},4;", digest));
  scripts->Add(fmt::format("ui.v2\tmy.panel.lua,{},4;", digest));

  // "@" stands for the digest. A listed file is kept under its plain or its versioned name if its
  // content matches, and "s.@.wem" does not get the digest twice. The version backup and the
  // Config and Localization scripts stay although neither index lists them. A leftover ".tmp", an
  // unlisted script and a script with an empty name go.
  const struct {
    const char* name;
    bool kept;
    const char* content = "good";
  } cases[] = {
      {"a.@.bundle", true},
      {"v1.2/my.hero.@.bundle", true},
      {"en.US/x.y.bnk", true},
      {"bare.@", true},
      {"s.@.wem", true},
      {"Lua/Main.lua.bytes", true},
      {"Lua/ui.v2/my.panel.@.lua.bytes", true},
      {"Version/Version.bytes.bak", true},
      {"Lua/Config.lua.bytes", true},
      {"Lua/Localization.lua.bytes", true},
      {"bad.@.bundle", false, "damaged"},
      {"Lua/Bad.@.lua.bytes", false, "damaged"},
      {"a.@.bundle.tmp", false},
      {"Lua/Stray.@.lua.bytes", false},
      {".lua.bytes", false},
  };
  const auto path = [&](const char* name) { return root + "/" + host::ReplaceAll(name, "@", digest); };
  for (const auto& file : cases) host::WriteFile(path(file.name), file.content);

  EngineConfig::Instance().Is_Distribution = 0;
  EXPECT_TRUE(Succeeds(std::make_shared<CheckFilesIntegrityTask>(root, files, scripts)));
  for (const auto& file : cases) EXPECT_EQ(host::FileExists(path(file.name)), file.kept) << file.name;
  // No index lists this file, so it would be lost if the check went through the link.
  EXPECT_TRUE(host::FileExists(outside));
  // The log gives the script's name without its digest and without ".bytes".
  EXPECT_EQ(CountLogged("unknown Lua file, path is : Stray.lua  [delete]"), 1);
  EXPECT_EQ(CountLogged("[FileManager]Check Files MD5 ,  resPath is : a.bundle  [retain]"), 1);
}

TEST_F(FolderJobsTest, TheWipeLeavesOnlyFoldersAndFollowsNoLink) {
  // The check spares this folder's files; the wipe must not.
  host::WriteFile(root + "/Version/Version.bytes", "");
  EXPECT_TRUE(Succeeds(std::make_shared<DeleteAllFilesTask>(root)));
  EXPECT_TRUE(fs::is_empty(root + "/Version"));
  // The link itself goes, but what it points to stays.
  EXPECT_FALSE(fs::exists(root + "/linked"));
  EXPECT_TRUE(host::FileExists(outside));
  EXPECT_THAT(Logged(), testing::IsEmpty());
}

TEST_F(FolderJobsTest, AJobThatEndsOnAnErrorIsNoSuccess) {
  EXPECT_FALSE(Succeeds(std::make_shared<DeleteAllFilesTask>(folder / "missing")));
  EXPECT_EQ(CountLogged(folder / "missing"), 1);

  host::WriteFile(root + "/Lua/Main.lua.bytes", "");
  // Without a script index no script can be recognised, so the job has to fail before it deletes
  // one.
  EXPECT_FALSE(
      Succeeds(std::make_shared<CheckFilesIntegrityTask>(root, std::make_shared<ResBundleIndices>(), nullptr)));
  EXPECT_TRUE(host::FileExists(root + "/Lua/Main.lua.bytes"));
}

}  // namespace
}  // namespace ZephonEngine
