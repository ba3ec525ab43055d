/*
 * Runs the tasks that load, merge and write the version file and the indices. Most cases put one
 * file in the package and one of the same name in the writable folder, run a task to its end and
 * compare the resulting object or the bytes on disk. How the two sources combine differs by kind:
 * file and script indices are merged with the written one in front, while versions and dependences
 * come from one source or the other. Writes may leave ".tmp" and ".bak" files, which a later run
 * has to cope with.
 */
#include "engine/index_tasks/load_asset_version_task.h"
#include "engine/index_tasks/load_indices_tasks.h"
#include "engine/index_tasks/merge_indices_tasks.h"
#include "engine/index_tasks/write_indices_tasks.h"
#include "host/base/environment.h"
#include "host/base/files.h"
#include "support/engine_test.h"

namespace ZephonEngine {
namespace {

using host::ReadFile;
using host::WriteFile;

class IndexTasksTest : public test::EngineTest {
 protected:
  template <class T, class... Args>
  static std::shared_ptr<T> Ran(Args... args) {
    auto task = std::make_shared<T>(args...);
    // Checks only that the task ended; whether it succeeded is left to the caller, as some cases
    // want a failure.
    EXPECT_TRUE(Complete(task));
    return task;
  }

  static bool Wrote(WriteIndicesTask& job) {
    // Writing jobs are started by hand and then polled, so the caller has to keep the job alive
    // until this returns.
    job.Run();
    return RunUntil([&] { return job.IsDone(); }) && job.Success();
  }

  static std::string Text(const AssetVersion& version) {
    // Told apart from a version whose four fields are merely blank.
    if (version.IsEmpty()) return "empty";
    return fmt::format("{} {} {} {}", version.FileVersion(), version.LuaVersion(), version.LocalizationLuaVersion(),
                       version.ConfigLuaVersion());
  }

  const std::string packaged = Packaged("Version/Some.bytes");
  const std::string written = Writable("Version/Some.bytes");
};

TEST_F(IndexTasksTest, TheWrittenVersionsHoldOverThePackagedOnes) {
  // Only the first line counts, and its fields are trimmed. With five fields the third is skipped,
  // so this reads as F, S, L, C.
  WriteFile(packaged, "F|S|S|L| C \r\nsecond|line");
  // A null means that the file does not exist. The backup serves only when the main file is
  // missing: an empty or damaged main file leads straight to the packaged version. With two
  // fields, "1|2" gives 1 2 1 2, the first pair standing in for the second.
  const struct {
    const char* main;
    const char* backup;
    const char* expected;
  } cases[] = {
      {nullptr, nullptr, "F S L C"}, {" f|s |l|c\n", "1|2|3|4", "f s l c"}, {nullptr, "1|2|3|4", "1 2 3 4"},
      {"", "1|2|3|4", "F S L C"},    {"damaged", "1|2|3|4", "F S L C"},     {"1|2|3|4|5", nullptr, "1 2 4 5"},
      {"1|2", nullptr, "1 2 1 2"},
  };
  for (const auto& [main, backup, expected] : cases) {
    // Otherwise a file from the case before could still answer for a missing one.
    std::filesystem::remove_all(Writable("Version"));
    if (main) WriteFile(written, main);
    if (backup) WriteFile(written + ".bak", backup);
    const auto task = Ran<LoadAssetVersionTask>(packaged, written);
    EXPECT_EQ(Text(*task->Version()), expected);
    // Just the packaged text starts with a capital F, and then both getters have to give the same
    // version.
    EXPECT_EQ(task->Version() == task->AppVersion(), expected[0] == 'F');
  }
}

TEST_F(IndexTasksTest, ABadPackagedVersionFileGivesNoVersionAndNoFailure) {
  // A missing packaged file is only logged, whereas a damaged one also shows up in Error().
  // Neither makes the task fail, and the version is empty in both cases.
  const auto missing = Ran<LoadAssetVersionTask>(packaged, written);
  EXPECT_TRUE(missing->Success() && missing->Version()->IsEmpty() && missing->Error().empty());
  EXPECT_EQ(CountLogged("Load App Asset Version Failed: "), 1);

  WriteFile(packaged, "one field");
  const auto damaged = Ran<LoadAssetVersionTask>(packaged, written);
  EXPECT_TRUE(damaged->Success() && damaged->AppVersion()->IsEmpty());
  EXPECT_THAT(damaged->Error(), testing::HasSubstr(packaged));
}

TEST_F(IndexTasksTest, WritesTheVersionFileOrSaysThatItCouldNot) {
  EXPECT_FALSE(LoadAssetVersionTask::WriteVersionFile(AssetVersion::Empty(), written));
  EXPECT_TRUE(LoadAssetVersionTask::WriteVersionFile(std::make_shared<AssetVersion>("f", "s", "", "c"), written));
  // Puts a non-empty folder where the temporary file would go, so the write cannot succeed and the
  // previous text has to stay.
  WriteFile(written + ".tmp/in the way", "");
  EXPECT_FALSE(LoadAssetVersionTask::WriteVersionFile(std::make_shared<AssetVersion>("", "", "", ""), written));
  EXPECT_EQ(CountLogged("Write Asset Version File Failed " + written), 1);
  EXPECT_EQ(ReadFile(written), "f|s||c");
}

TEST_F(IndexTasksTest, AFileIsReadFromThePackageUnlessItsDownloadDiffers) {
  // Of two lines for one file the first wins, so "changed" has the digest C2.
  WriteFile(written, "new\tN\t1\t\t\t\nsame\tS\t1\t\t\t\nchanged\tC2\t1\tA;\t\t\nchanged\tC3\t1\t\t\t\n");
  WriteFile(packaged, "old\tO\t1\t\t\t\nsame\tS\t1\t\t\t\nchanged\tC1\t1\tGone;\t\t\nResources\t\t0\tA;R;\t\t\n");
  const auto lookup = Ran<LoadFileIndicesTask>(packaged, written)->ResIndices();

  using Place = std::pair<std::string, std::string>;
  const std::string app = Engine().StreamAssetsPath(), local = Engine().PersisDataPath();
  // Each row holds the file, the place to read it from and the packaged fallback. Equal digests
  // choose the package, different ones the download, and a file that was never packaged has no
  // fallback.
  const std::tuple<const char*, Place, Place> cases[] = {
      {"new", {local, "N"}, {}},
      {"old", {app, "O"}, {app, "O"}},
      {"same", {app, "S"}, {app, "S"}},
      {"changed", {local, "C2"}, {app, "C1"}},
      {"unknown", {}, {}},
  };
  for (const auto& [file, chosen, fallback] : cases) {
    Place found;
    found.first = lookup->GetBundleURL(file, &found.second);
    EXPECT_EQ(found, chosen) << file;
    // The digest of the first lookup is still in the pair, so for "new" the second lookup must
    // clear the "N" as well as return an empty address.
    found.first = lookup->GetBackUpBundleURL(file, &found.second);
    EXPECT_EQ(found, fallback) << file;
  }
  // "Gone" belonged to the packaged line of "changed", which the download replaces, so it must not
  // be listed. A is claimed by both "changed" and "Resources", and the downloaded file gets it.
  EXPECT_THAT(lookup->ToString(), testing::StartsWith("AssetInfo:\nA\tchanged\tBundleFile\tInvariant\t0.0.0\n"
                                                      "R\tResources\tResources\tInvariant\t0.0.0\nBundle "));
}

TEST_F(IndexTasksTest, WithoutAPackagedFileIndexTheDownloadedOneStillServes) {
  WriteFile(written, "new\tN\t1\tA;\t\t\n");
  const auto task = Ran<LoadFileIndicesTask>(packaged, written);
  EXPECT_TRUE(task->Success() && task->ResIndices()->HasAssetInfo("A"));
  // The error text is set although the task succeeded, so it cannot be used to tell failure.
  EXPECT_THAT(task->Error(), testing::StartsWith("Load App AssetFileIndices Failed: "));
}

TEST_F(IndexTasksTest, ThePackagedScriptIndexOnlyFillsGaps) {
  // The task gets a name relative to the built-in folder, not a full path.
  WriteFile(host::Environment::Current().BuiltInFolder() + "/Android/Version/LuaIndex.V.bytes",
            "UI\ta.lua,Old,1;b.lua,Old,1;\n\tMain.lua,Old,1;\n");
  WriteFile(written, "UI\ta.lua,New,1;\ndamaged");
  const auto index = Ran<LoadLuaIndicesTask>("Android/Version/LuaIndex.V.bytes", written)->LuaIndices();
  // The written entry wins for a.lua, and the packaged index supplies b.lua and Main.lua. The
  // damaged second line costs one log entry but not the line before it.
  EXPECT_EQ(index->Find("UI/a.lua")->Md5(), "New");
  EXPECT_TRUE(index->Find("UI/b.lua") && index->Find("Main.lua"));
  EXPECT_EQ(CountLogged(written), 1);

  EXPECT_FALSE(Ran<LoadLuaIndicesTask>("missing.bytes", written)->LuaIndices()->Find("Main.lua"));
}

TEST_F(IndexTasksTest, ThePackagedDependenceIndexIsOnlyAFallback) {
  const auto load = [&] { return Ran<LoadDependenceIndicesTask>(packaged, written)->DependenceIndices(); };
  // With neither file, or with an empty packaged one, there is no index object at all, so callers
  // have to check for null.
  EXPECT_FALSE(load());
  WriteFile(packaged, "");
  EXPECT_FALSE(load());
  WriteFile(packaged, "Old\tB:1");
  // A written file without a single record counts as absent. Once it has one, the packaged index
  // is ignored as a whole, so "Old" disappears.
  WriteFile(written, "no records");
  EXPECT_TRUE(load()->AssetDependenceDic().Find("Old"));
  WriteFile(written, "New\tB:1");
  EXPECT_FALSE(load()->AssetDependenceDic().Find("Old"));
}

TEST_F(IndexTasksTest, AnAppendGoesOnFromWhatAnInterruptedWriteLeft) {
  // The state after a write that stopped midway: no main file, the old content in the backup and a
  // torn temporary file. Appending has to start from the backup and drop the torn text.
  WriteFile(written + ".bak", "Old\to.lua,D,1;\n");
  WriteFile(written + ".tmp", "half a li");
  const auto index = std::make_shared<LuaFileIndices>();
  // The negative size is written as 0.
  index->Add("New", "n.lua", "E", -3);
  const auto job = std::make_shared<WriteLuaIndicesTask>(written, index);
  job->SetAppend(true);
  ASSERT_TRUE(Wrote(*job));
  EXPECT_EQ(ReadFile(written), "Old\to.lua,D,1;\nNew\tn.lua,E,0;\n");

  const auto without_index = std::make_shared<WriteFileIndicesTask>(written, nullptr);
  EXPECT_FALSE(Wrote(*without_index));
  EXPECT_EQ(without_index->Error(), "Write Null AssetFileIndices");
}

TEST_F(IndexTasksTest, AMergeReplacesTheMainIndexOnlyByAWholeOne) {
  const std::string fetched = Writable("fetched.bytes");
  const Version* const version = Version::FromString("2.0.0");
  WriteFile(written, "old\tO\t1\t\t\t\n");
  EXPECT_EQ(Ran<MergeIndicesTask>(written, fetched, version)->Error(),
            "MergeIndicesTask Read No AssetFileIndices In " + fetched);
  // Here a damaged line spoils the whole merge, unlike in loading, where the lines before it are
  // used.
  for (const char* bad : {"", "UI\ta.lua,D,1;\ndamaged"}) {
    WriteFile(fetched, bad);
    EXPECT_FALSE(Ran<MergeLuaIndicesTask>(written, fetched, version)->Success());
  }
  EXPECT_EQ(ReadFile(written), "old\tO\t1\t\t\t\n");

  // The merge replaces, so "old" is gone afterwards. A line without a version receives the given
  // 2.0.0, while b keeps its own 1.0.0.
  WriteFile(fetched, "a\tA\t1\t\t\t\nb\tB\t1\t\t\t\t\t1.0.0\n");
  EXPECT_TRUE(Ran<MergeIndicesTask>(written, fetched, version)->Success());
  EXPECT_EQ(ReadFile(written), "a\tA\t1\t\t\t\t\t2.0.0\nb\tB\t1\t\t\t\t\t1.0.0\n");
}

}  // namespace
}  // namespace ZephonEngine
