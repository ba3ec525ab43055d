/*
 * Runs the file and script update tasks against a local HTTP server that serves the published
 * folder. A test publishes files, joins the returned lines into an index, makes a task from it and
 * runs it to its end with Succeeds. It then checks what was requested, through Fetched, and what
 * lies in the writable folder. Files go by a name that includes their digest, except sound files,
 * which keep a plain name on the device and are tracked in a separate list.
 */
#include <filesystem>

#include "engine/config/engine_config.h"
#include "engine/config/web_timeouts.h"
#include "engine/files/file_util.h"
#include "host/base/environment.h"
#include "host/base/files.h"
#include "services/http_server.h"
#include "support/engine_test.h"
#include "support/nginx.h"
#include "update/content/update_files_task.h"
#include "update/content/update_lua_files_task.h"

namespace ZephonEngine {
namespace {

using namespace std::chrono_literals;
using host::ReadFile;
using host::WriteFile;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Kind = services::Fault::Kind;
using Status = host::WebExceptionStatus;

// Requested from the server under its stamped name but stored under this plain one, so a new
// version replaces the old file in place.
constexpr const char* kBank = "Audio/GeneratedSoundBanks/Android/Init.bnk";

std::string Digest(std::string_view content) { return FileUtil::GetMD5OfBytes(content); }
std::string Stamped(std::string_view name, std::string_view content) {
  return FileUtil::VersionedName(name, Digest(content));
}

class UpdateTasksTest : public test::EngineTest {
 protected:
  UpdateTasksTest() { server.Route("/", services::ServeFolder(folder / "published")); }

  /// Puts the file on the server, and gives its line of the file index.
  std::string Publish(const std::string& name, const std::string& content) {
    WriteFile(folder / ("published/" + Stamped(name, content)), content);
    // Name, digest and size, then three empty fields: Publish("plain", "new") gives a size of 3.
    return fmt::format("{}\t{}\t{}\t\t\t\n", name, Digest(content), content.size());
  }

  // Update and ScriptUpdate write their index to the same path, so a later call replaces the index
  // of an earlier task. Here packaged is a full path, while ScriptUpdate takes a name inside the
  // built-in folder.
  std::shared_ptr<UpdateFilesTask> Update(const std::string& index, const std::string& packaged = "") {
    WriteFile(index_path, index);
    return std::make_shared<UpdateFilesTask>(url, Engine().PersisDataPath(), index_path, packaged, "", nullptr);
  }

  std::shared_ptr<UpdateLuaFilesTask> ScriptUpdate(const std::string& index, const std::string& packaged = "") {
    WriteFile(index_path, index);
    return std::make_shared<UpdateLuaFilesTask>(url, Writable("Lua"), index_path, packaged, "");
  }

  static bool Succeeds(const std::shared_ptr<BaseUpdateTask>& task) { return Complete(task) && task->Success(); }

  // Taking the requests also empties the server's record, so a call returns what has arrived since
  // the previous one. The leading slash is cut off to match the published names.
  std::vector<std::string> Fetched() {
    std::vector<std::string> names;
    for (const services::Request& request : server.TakeRequests()) names.push_back(request.path.substr(1));
    return names;
  }

  services::HttpServer server;
  std::string url = "http://" + server.Host();
  const std::string index_path = folder / "index.bytes";
  const std::string sound_list =
      host::Environment::Current().WritableFolder() + "/Audio/GeneratedSoundBanks/Android/soundbank_version.bytes";
};

TEST_F(UpdateTasksTest, FetchesOnlyWhatIsNeitherShippedNorPresentAndOnlyOnceLetGo) {
  const std::string shipped = Publish("shipped.bundle", "same");
  // The shipped index agrees on shipped.bundle but has another digest for ui/changed.bundle, so
  // the latter must be fetched. present.bundle is missing from it, but already lies in the
  // writable folder under its stamped name.
  WriteFile(Packaged("index.bytes"), shipped + Publish("ui/changed.bundle", "before"));
  WriteFile(Writable(Stamped("present.bundle", "here")), "here");
  const auto task = Update(shipped + Publish("ui/changed.bundle", "after") + Publish("present.bundle", "here") +
                               Publish("plain", "new") + "Resources\tR\t0\tA;\t\t\n",
                           Packaged("index.bytes"));
  int prompts = 0, reports = 0;
  task->ContinueEvent.Add([&](host::Object*) { ++prompts; });
  task->ProcessEvent.Add([&](host::Object* sender) { reports += sender == task.get(); });
  task->Run();
  ASSERT_TRUE(RunUntil([&] { return task->Paused(); }));
  RunFrames(5);
  // Five bytes of "after" and three of "new": files that need no download do not count towards the
  // size shown at the prompt.
  EXPECT_EQ(task->TotalFileSize(), 8);
  EXPECT_EQ(reports, 0);

  task->Continue();
  EXPECT_TRUE(Succeeds(task));
  EXPECT_THAT(Fetched(), UnorderedElementsAre(Stamped("ui/changed.bundle", "after"), Stamped("plain", "new")));
  EXPECT_EQ(ReadFile(Writable(Stamped("ui/changed.bundle", "after"))), "after");
  EXPECT_EQ(prompts, 1);
  EXPECT_GT(reports, 0);
}

TEST_F(UpdateTasksTest, AContinueOrACancelFromThePromptIsHeard) {
  const auto cancelled = Update(Publish("a.bundle", "a"));
  std::string events;
  // The cancel arrives while the task is still raising its prompt event, so the task has to look
  // at its state again after the handlers return. The same holds for Continue below.
  cancelled->ContinueEvent.Add([&](host::Object*) { cancelled->RequiredCancel(); });
  cancelled->CancelEvent.Add([&](host::Object*) { events += "cancel"; });
  cancelled->FinishedEvent.Add([&](host::Object*) { events += "finish"; });
  EXPECT_FALSE(Succeeds(cancelled));
  // A cancelled task raises CancelEvent once and does not raise FinishedEvent.
  EXPECT_EQ(events, "cancel");

  const auto task = Update(Publish("a.bundle", "a"));
  task->ContinueEvent.Add([&](host::Object*) { task->Continue(); });
  EXPECT_TRUE(Succeeds(task));
}

TEST_F(UpdateTasksTest, AfterAnyFaultTheOldFileIsIntactAndARetryFetchesOnlyWhatIsMissing) {
  services::HttpServer untrusted(services::Certificate::In(folder / "tls"));
  const std::string good_url = url;
  // Each fault with the status the task must report. A wrong body still gives Success, because the
  // transfer itself went well and it is the digest that fails. The case without a fault uses the
  // HTTPS server whose certificate the client does not trust.
  const std::pair<std::optional<Kind>, Status> cases[] = {
      {Kind::ErrorStatus, Status::ErrorStatus},     {Kind::WrongBody, Status::Success},
      {Kind::CutBody, Status::ConnectionClosed},    {Kind::Stall, Status::Timeout},
      {std::nullopt, Status::UntrustedCertificate},
  };
  for (int round = 0; const auto& [fault, status] : cases) {
    SCOPED_TRACE(++round);
    // New content gives new digests, so that files left by an earlier round cannot satisfy this
    // one.
    const std::string content = fmt::format("content of round {}", round);
    const std::string first = Publish("first.bundle", content);
    const std::string index = first + Publish(kBank, content) + Publish("last.bundle", content);
    // Fetching the first file beforehand gives the later retry something it must not fetch again.
    ASSERT_TRUE(Succeeds(Update(first)));
    WriteFile(Writable(kBank), "old");

    // Matches the bank's path and neither of the two bundles.
    if (fault) server.Inject({.kind = *fault, .path_part = "Init"});
    if (!fault) url = "https://" + untrusted.Host();
    // The short timeout lets the stalled request fail quickly. It is put back before the retry,
    // which needs normal time.
    if (fault == Kind::Stall) WebTimeouts::Current() = {20ms, 60s};
    const auto failing = Update(index);
    failing->SetMaxLoadingSession(1);
    EXPECT_FALSE(Succeeds(failing));
    EXPECT_EQ(failing->TaskWebExceptionStatus(), status);
    EXPECT_EQ(ReadFile(Writable(kBank)), "old");

    server.ClearFaults();
    url = good_url;
    WebTimeouts::Current() = {60s, 60s};
    // Called for its side effect: it drops the requests made so far, so that the check below sees
    // the retry alone.
    Fetched();
    EXPECT_TRUE(Succeeds(Update(index)));
    EXPECT_THAT(Fetched(), testing::Not(testing::Contains(Stamped("first.bundle", content))));
    EXPECT_EQ(ReadFile(Writable(kBank)), content);
    EXPECT_EQ(ReadFile(Writable(Stamped("last.bundle", content))), content);
  }
}

TEST_F(UpdateTasksTest, ASoundFileKeepsItsNameAndIsTrackedInTheList) {
  const std::string index = Publish(kBank, "one");
  ASSERT_TRUE(Succeeds(Update(index)));
  // The name of a sound file does not tell its version, so the list records the digest. Its paths
  // start below GeneratedSoundBanks.
  EXPECT_EQ(ReadFile(sound_list), "Android/Init.bnk\t" + Digest("one") + "\n");
  ASSERT_TRUE(Succeeds(Update(index)));
  EXPECT_EQ(Fetched().size(), 1u);

  // The bank's line now follows a damaged one. The next update fetches version "one" again
  // although the file is unchanged, while the line before the damage survives to the end.
  WriteFile(sound_list, "Android/Other.wem\tD\ndamaged\n" + ReadFile(sound_list));
  ASSERT_TRUE(Succeeds(Update(index)));
  ASSERT_TRUE(Succeeds(Update(Publish(kBank, "two"))));
  EXPECT_THAT(Fetched(), ElementsAre(Stamped(kBank, "one"), Stamped(kBank, "two")));
  EXPECT_EQ(ReadFile(sound_list), "Android/Other.wem\tD\nAndroid/Init.bnk\t" + Digest("two") + "\n");
}

TEST_F(UpdateTasksTest, WithPlainNamesAnyPresentFileIsLeftAlone) {
  EngineConfig::Instance().AssetBundlesNameWithGUID = false;
  WriteFile(Writable(kBank), "old");
  // Publish writes stamped names, but in this mode the request is for the plain one, so the file
  // is placed by hand.
  WriteFile(folder / "published/a.bundle", "a");
  EXPECT_TRUE(Succeeds(Update(Publish(kBank, "new") + Publish("a.bundle", "a"))));
  // The bank on disk holds "old" and the index asks for "new", yet nothing is requested for it:
  // with plain names, presence is enough.
  EXPECT_THAT(Fetched(), ElementsAre("a.bundle"));
}

TEST_F(UpdateTasksTest, ScriptsAreStoredUnderTheirDigestUnlessTheAppShipsThem) {
  // A script index line is a folder, a tab, and then name, digest and size for each script.
  // Same.lua has digest S in both indexes and is not published, so a request for it would fail.
  WriteFile(host::Environment::Current().BuiltInFolder() + "/Index.V.bytes", "Game\tSame.lua,S,1;Main.lua,Old,1;\n");
  const std::string main = Stamped("Game/Main.lua", "code") + ".bytes";
  WriteFile(folder / ("published/" + main), "code");
  WriteFile(folder / "published/Bare.lua.bytes", "bare");
  // The second line has an empty folder and a script without a digest. That script is requested as
  // Bare.lua.bytes and stored as Bare..lua.bytes.
  const std::string index = fmt::format("Game\tSame.lua,S,1;Main.lua,{},4;\n\tBare.lua,,4;\n", Digest("code"));

  EXPECT_TRUE(Succeeds(ScriptUpdate(index, "Index.V.bytes")));
  EXPECT_TRUE(Succeeds(ScriptUpdate(index, "Index.V.bytes")));
  // Two runs, yet one request per script: the second run finds both already stored.
  EXPECT_THAT(Fetched(), UnorderedElementsAre(main, "Bare.lua.bytes"));
  EXPECT_EQ(ReadFile(Writable("Lua/" + main)), "code");
  EXPECT_EQ(ReadFile(Writable("Lua/Bare..lua.bytes")), "bare");
}

TEST_F(UpdateTasksTest, NamesWithReservedCharactersReachTheLocalServerAndNginxAsThemselves) {
  const test::Nginx nginx(folder);
  // In a URL, # starts a fragment, ? starts a query and %41 reads as A, so an unescaped
  // "50%41.bundle" would ask for "50A.bundle". The last name has marks that need no escaping.
  const std::string names[] = {"Act#1.bundle",     "x#y.bnk",          "Why?.bundle",     "50%41.bundle",
                               "two words.bundle", "a+b/c&d=e.bundle", "Plain-._~.bundle"};
  std::string index;
  std::vector<std::string> remote, stored;
  for (const std::string& name : names) {
    index += Publish(name, "bytes of " + name);
    remote.push_back(Stamped(name, "bytes of " + name));
    // Of these names x#y.bnk is the sound file, so it is looked up under its plain name.
    stored.push_back(FileUtil::KeepsPlainName(name) ? name : remote.back());
  }
  const std::string script = Stamped("Act#1/Say 50%41+a&b=c?.lua", "return 1") + ".bytes";
  WriteFile(folder / ("published/" + script), "return 1");
  const std::string scripts = fmt::format("Act#1\tSay 50%41+a&b=c?.lua,{},8;\n", Digest("return 1"));

  for (const std::string& server : {url, nginx.Url()}) {
    url = server;
    ASSERT_TRUE(Succeeds(Update(index))) << server;
    ASSERT_TRUE(Succeeds(ScriptUpdate(scripts))) << server;
    for (std::size_t i = 0; i < std::size(names); ++i) {
      EXPECT_EQ(ReadFile(Writable(stored[i])), "bytes of " + names[i]) << server;
      // Without the removal, the second server's round would find the files present and request
      // nothing. The sound list goes too, as it would still vouch for the bank.
      std::filesystem::remove(Writable(stored[i]));
    }
    EXPECT_EQ(ReadFile(Writable("Lua/" + script)), "return 1") << server;
    std::filesystem::remove(Writable("Lua/" + script));
    std::filesystem::remove(sound_list);
  }
  remote.push_back(script);
  // The nginx requests do not pass through the local server, so each name is expected once and not
  // twice.
  EXPECT_THAT(Fetched(), testing::UnorderedElementsAreArray(remote));
}

TEST_F(UpdateTasksTest, AnIndexThatIsEmptyDamagedOrLeadsOutsideFailsBeforeThePrompt) {
  const std::string good = Publish("good.bundle", "good");
  // The named text must appear in an error; where it is null, the failure and the absence of
  // requests are enough. Several cases put a good entry first, to show that one bad entry rejects
  // the whole index. Digests are tested as well as names, because a digest becomes part of the
  // stored path.
  const struct {
    bool scripts;
    std::string index;
    const char* named = nullptr;
  } cases[] = {
      {false, ""},
      {true, ""},
      {true, "\ta.lua,D,1;\nui\tb.lua,D,large;\n", "b.lua,D,large"},
      {false, good + "../evil.bundle\tD\t1\t\t\t", "../evil.bundle"},
      {false, good + "/evil.bnk\tD\t1\t\t\t", "/evil.bnk"},
      {false, good + "a.bundle\t/../../evil\t1\t\t\t", "/../../evil"},
      {true, "a/../../..\tevil.lua,D,1;", "a/../../.."},
      {true, "\ta.lua,/../../../evil,1;", "/../../../evil"},
  };
  for (const auto& [scripts, index, named] : cases) {
    ClearLog();
    const auto task = scripts ? std::shared_ptr<BaseUpdateTask>(ScriptUpdate(index)) : Update(index);
    // Reaching the prompt is itself the failure. Continue is still called, so that the task does
    // not stay waiting there.
    task->ContinueEvent.Add([&](host::Object*) { ADD_FAILURE(), task->Continue(); });
    EXPECT_FALSE(Succeeds(task)) << index;
    EXPECT_THAT(Fetched(), IsEmpty());
    if (!named) continue;
    EXPECT_THAT(Errors(), testing::Contains(testing::HasSubstr(named)));
  }
}

}  // namespace
}  // namespace ZephonEngine
