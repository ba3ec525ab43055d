/*
 * Checks the log files that Reporter and ReporterUtil write into the writable folder, and the
 * removal of old ones. Entries reach the disk some time after they are logged, so the cases poll
 * the file until it has the expected text. A write that fails may cost its own entry but not the
 * ones that follow.
 */
#include "engine/logging/reporter.h"

#include <filesystem>

#include "engine/config/engine_config.h"
#include "host/base/environment.h"
#include "host/base/files.h"
#include "support/world_test.h"

namespace {

namespace fs = std::filesystem;

class ReporterTest : public test::WorldTest {
 protected:
  ReporterTest() { fs::create_directories(writable); }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(writable)) names.push_back(entry.path().filename());
    return names;
  }

  const std::string writable = host::Environment::Current().WritableFolder();
};

TEST_F(ReporterTest, ADevelopmentBuildWritesItsEntriesInOrder) {
  // Added while the switch still has its initial value, so this one must not write; the single
  // file expected below proves it.
  host::SceneObject::Create("Reporter of a release build").AddComponent<Reporter>();
  ZephonEngine::EngineConfig::Instance().Is_Distribution = 0;
  host::SceneObject::Create("Reporter").AddComponent<Reporter>();
  host::Log::Info("one");
  host::Log::Exception(host::TracedError("two", "trace"));

  EXPECT_TRUE(RunUntil([&] {
    // The file may not exist yet, so the list is checked before its first name is used.
    return !Files().empty() && host::ReadFile(writable + "/" + Files()[0]) == "Log\none\nException\ntwo\ntrace";
  }));
  EXPECT_THAT(Files(), testing::ElementsAre(testing::MatchesRegex("logs_[0-9]{4}_[0-9]{4}\\.txt")));
}

TEST_F(ReporterTest, AFailedWriteLosesOnlyItsEntry) {
  const std::string file = writable + "/logs.txt";
  // A folder of that name makes the write fail. It may be removed only after the loss was logged,
  // or the first entry could still get through.
  fs::create_directory(file);
  ReporterUtil writer;
  writer.AddLog("lost");
  ASSERT_TRUE(RunUntil([&] { return CountLogged("being lost") == 1; }));
  fs::remove(file);
  writer.AddLog("kept");
  EXPECT_TRUE(RunUntil([&] { return host::FileExists(file) && host::ReadFile(file) == "kept"; }));
  writer.Release();
  writer.AddLog("too late");
}

TEST_F(ReporterTest, TheCleanUpComparesNumbersNotDays) {
  const std::vector<std::string> kept = {"logs_0303_0900.txt", "logs_1230_0900.txt",  "logs.txt",
                                         "logs_x_0900.txt",    "notes_0101_0900.txt", "logs_0101_0900.bin"};
  for (const std::string& name : kept) host::WriteFile(writable + "/" + name, "");
  for (const char* name : {"/logs_0302_0900.txt", "/logs_0228_1000.txt"}) host::WriteFile(writable + name, "");
  // The name's month and day are read as one number and compared with 305: 303 is 2 below and
  // stays, 302 is 3 below and goes. 1230 is above it and stays. Names with another prefix,
  // extension or a date that is no number are left alone.
  ReporterUtil::RemoveOldFile(writable, 305);
  EXPECT_THAT(Files(), testing::UnorderedElementsAreArray(kept));
}

}  // namespace
