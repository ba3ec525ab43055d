/*
 * Runs the client as a separate process against local services and judges it by its exit status,
 * its log, the files it leaves and the downloads the services saw. A run is steered by a short
 * input script of taps and waits. Most tests publish a server state or inject a fault, play a
 * script and then compare. Runs within one test share the device folder, so a later run meets what
 * an earlier one left there.
 */
#include <csignal>
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/options.h"
#include "host/base/files.h"
#include "host/base/text.h"
#include "support/client_process.h"

// The real program, against the local services.
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using test::kUpdateAndQuit;
// Taps no update button, so such a run gets to its end only if the game starts without a prompt.
constexpr const char* kStartAndQuit = "wait PingButton\nquit";

class ClientTest : public testing::Test, public test::Phone {
 protected:
  /// The log of a run that must end in a quit.
  std::string Play(const std::string& input, const std::vector<std::string>& options = {}) {
    const test::Outcome outcome = Launch(input, options);
    // A failed run prints both of its streams, and the test goes on with the log it has.
    EXPECT_EQ(outcome.status, 0) << outcome.errors << outcome.output;
    return outcome.output;
  }

  // Two separators split a text into three pieces, hence the minus one.
  static int Count(std::string_view text, std::string_view part) { return std::ssize(host::Split(text, part)) - 1; }
};

TEST_F(ClientTest, AFirstStartUpdatesAndASecondDownloadsNothing) {
  // Stands for old data, which the first start has to wipe.
  host::WriteFile(Writable("left-by-an-older-app.txt"), "x");
  EXPECT_THAT(Play("tap updateBtn\ntap PingButton\nwait PingReply\ntap LoginButton\nwait LoginReply\nquit"),
              AllOf(HasSubstr("Main: edition 2"), HasSubstr("The server answers: hello, moor"),
                    HasSubstr("Logged in as player-1"), Not(HasSubstr("Error: ")), Not(HasSubstr("Exception: "))));
  // An exact list: one download more or less fails the test.
  EXPECT_THAT(TakeDownloads(), ElementsAre("/Android/Audio/GeneratedSoundBanks/Android/Music.bnk",
                                           "/Android/Lua/64/Edition.lua.bytes", "/Android/UI/Prefabs/News.bundle",
                                           "/Android/Version/FileIndex.bytes", "/Android/Version/LuaIndex.bytes"));
  EXPECT_FALSE(host::FileExists(Writable("left-by-an-older-app.txt")));

  EXPECT_THAT(Play(kStartAndQuit), AllOf(HasSubstr("ClientDownloadStatus is : None"), HasSubstr("Main: edition 2")));
  // The first run's downloads were taken above, so this looks at the second run alone.
  EXPECT_THAT(TakeDownloads(), IsEmpty());
}

TEST_F(ClientTest, TheScriptsHearOfEffectsInABattleThatWasLeftInMidCastAndEnteredAgain) {
  // Back is tapped 55 frames after the first volley. The wait comes after the second volley, so
  // the run ends in the battle that was entered anew.
  EXPECT_THAT(Play("tap updateBtn\ntap BattleButton\ntap VolleyButton\nframes 55\ntap BackButton\n"
                   "tap BattleButton\ntap VolleyButton\nwait HitCount\nquit"),
              AllOf(HasSubstr("Battle: hit 3 shows Impact"), Not(HasSubstr("Error: ")), Not(HasSubstr("Exception: "))));
}

TEST_F(ClientTest, AScriptsOnlyUpdateFetchesOnlyScriptsAndEmptyOnesWithoutAPrompt) {
  Install({});
  Play(kUpdateAndQuit);
  // Throws away the list of the full update, so that the next one holds just the change.
  TakeDownloads();

  packer::FileTree changes{{"update/Corvane/Lua/Edition.lua", "return 3"}};
  Publish(changes);
  EXPECT_THAT(Play(kUpdateAndQuit), AllOf(HasSubstr("is : NeedDownloadLua"), HasSubstr("Main: edition 3")));
  EXPECT_THAT(TakeDownloads(), ElementsAre("/Android/Lua/64/Edition.lua.bytes", "/Android/Version/LuaIndex.bytes"));

  // Added to the same tree, which still holds edition 3, so the empty script is the one new file.
  changes["update/Corvane/Lua/Empty.lua"] = "";
  Publish(changes);
  // With no tap on the update button, reaching the end shows that there was no prompt.
  Play(kStartAndQuit);
  EXPECT_THAT(TakeDownloads(), ElementsAre("/Android/Lua/64/Empty.lua.bytes", "/Android/Version/LuaIndex.bytes"));
}

TEST_F(ClientTest, EachStopShowsItsPanelAndItsButtonAsksAgain) {
  // The returned action copies the record, because the parameter is gone by the time the loop
  // calls it.
  const auto publish = [this](services::ServerRecord changes) { return [=, this] { services.Publish(changes); }; };
  const std::tuple<std::function<void()>, const char*, const char*> cases[] = {
      {publish({{"IsHangUp", "true"}}), "MaintenanceStatus", "maintenanceBtn"},
      {publish({{"ServerID", "0"}}), "IPNotFitStatus", "ipNotFitipNotFitBtn"},
      {publish({{"ForcedUpdateVersion", "soon"}}), "ReconnectStatus", "reConnectServerListBtn"},
      {[this] { services.api.Inject({.kind = services::Fault::Kind::ErrorStatus}); }, "ReconnectStatus",
       "reConnectServerListBtn"},
  };
  for (const auto& [misbehave, status, button] : cases) {
    // Back to a good record first, so that one case's changes do not leak into the next.
    services.Publish();
    misbehave();
    // The second tap falls into the wait, and must not ask a second time.
    const std::string log =
        Play(fmt::format("tap {0}\ntap {0}\nwait rotaAnim\nframes 70\nwait {0}\nframes 70\nquit", button));
    // One failure at the start and one after the first tap. A third would mean that the second tap
    // had asked as well.
    EXPECT_EQ(Count(log, fmt::format("Failed netStatus is : {}", status)), 2) << log;
    EXPECT_THAT(TakeDownloads(), IsEmpty());
  }

  services.api.ClearFaults();
  // One cut reply stops the start; the request made by the button then gets a whole one.
  services.api.Inject({.kind = services::Fault::Kind::CutBody, .times = 1});
  EXPECT_THAT(Play(std::string("tap reConnectServerListBtn\n") + kUpdateAndQuit), HasSubstr("Main: edition 2"));
}

TEST_F(ClientTest, AnOptionalAppUpdateCanBeDeclinedAndAForcedOneWipesAndOpensTheStore) {
  services.Publish({{"ForcedUpdateVersion", "1.11.1"}, {"IsSoftForce", "true"}});
  EXPECT_THAT(Play(std::string("tap softForceUpdateCancelBtn\n") + kUpdateAndQuit), HasSubstr("Main: edition 2"));

  // 1.11.1 brought up the offer and 1.11 does not, so the third part of a version counts.
  services.Publish({{"ForcedUpdateVersion", "1.11"}});
  Play(kStartAndQuit);
  // Without this file beforehand, its absence at the end would prove nothing about the wipe.
  ASSERT_TRUE(host::FileExists(Writable("Version/Version.bytes")));

  services.Publish({{"ForcedUpdateVersion", "1.12"}, {"IsSoftForce", "false"}});
  // Started directly and not through `Play`, as the script has no quit: the client stays open
  // after the store page, until the signal.
  test::Process client(Arguments("tap forcedUpdateBtn", {"--store-page", "market://ours"}));
  ASSERT_TRUE(client.AwaitOutput("[Device]Open market://ours"));
  client.Signal(SIGTERM);
  const test::Outcome outcome = client.Wait();
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.output, AllOf(HasSubstr("is : ForcedUpdateStatus"), Not(HasSubstr("Main: edition"))));
  EXPECT_FALSE(host::FileExists(Writable("Version/Version.bytes")));
}

TEST_F(ClientTest, AFailedDownloadIsRetriedWithOnlyWhatIsMissing) {
  // How often a file is asked for before the failure panel shows. Each fault lasts exactly that
  // long, so the next round gets through.
  constexpr int kAttempts = 6;
  // First the scripts fail, which leaves the asset files' task waiting; then those fail.
  services.content.Inject({.kind = services::Fault::Kind::WrongBody, .path_part = "Edition", .times = kAttempts});
  services.content.Inject({.kind = services::Fault::Kind::CutBody, .path_part = "News", .times = kAttempts});
  const std::string log = Play(std::string("tap updateBtn\ntap downloadFailedButton\n"
                                           "tap updateBtn\ntap downloadFailedButton\n") +
                               kUpdateAndQuit);
  // One failure for the script and one for the bundle, each left by its own tap on the button.
  EXPECT_EQ(Count(log, "[GameMain]Download failed"), 2);
  EXPECT_EQ(Count(log, "Main: edition 2"), 1);
  const std::vector<std::string> downloads = TakeDownloads();
  // Six wrong bodies and then the good one make seven requests.
  EXPECT_EQ(std::ranges::count(downloads, "/Android/Lua/64/Edition.lua.bytes"), kAttempts + 1);
  // The index from the first round is kept through both retries.
  EXPECT_EQ(std::ranges::count(downloads, "/Android/Version/FileIndex.bytes"), 1);
}

TEST_F(ClientTest, AnIndexThatWasDamagedOnTheDeviceIsFetchedAgain) {
  // Stops at the update button, when the indexes are on the device but the packages are not.
  Play("wait updateBtn\nquit");
  // The files stay in place but are empty, so a check for mere existence would not notice.
  for (const auto& index : std::filesystem::directory_iterator(Writable("Version"))) host::WriteFile(index.path(), "");
  EXPECT_THAT(Play(kUpdateAndQuit), HasSubstr("Main: edition 2"));
}

TEST_F(ClientTest, AWipeThatFailedIsTriedAgainAtTheNextStart) {
  // The path ends in a slash, so its parent is the data folder itself without the slash.
  const std::string root = std::filesystem::path(Writable("")).parent_path();
  // With a file in the folder's place, the wipe cannot succeed.
  host::WriteFile(root, "a file where the folder belongs");
  Play("wait downloadFailedButton\nquit");

  std::filesystem::remove(root);
  // Its disappearance shows that the second start did wipe, although the first had already tried.
  host::WriteFile(Writable("left-by-an-older-app.txt"), "x");
  Play("wait updateBtn\nquit");
  EXPECT_FALSE(host::FileExists(Writable("left-by-an-older-app.txt")));
}

TEST_F(ClientTest, AnUnusableServerEntryEndsInTheFailurePanel) {
  // A size that is no number, and a checksum that is a path leading upwards. Both must be turned
  // down before anything is fetched.
  for (const services::ServerRecord& changes : {services::ServerRecord{{"LuaIndexSize", "Android:large"}},
                                                services::ServerRecord{{"LuaIndexMd5", "Android:/../../../x"}}}) {
    services.Publish(changes);
    Play("wait downloadFailedButton\nquit");
    EXPECT_THAT(TakeDownloads(), IsEmpty());
  }
}

TEST_F(ClientTest, ARestartFromLuaClosesTheScriptsAndStartsThemAnew) {
  // The run number is kept in the preferences and so outlives a restart, while the global `mark`
  // must not. Runs 1 and 2 each ask for a restart twice, and run 3 exits.
  Install({{"Corvane/Lua/Main.lua", R"(
    function Main()
      local run = Host.Preferences.GetInt("run") + 1
      Host.Preferences.SetInt("run", run)
      print("run " .. run, mark)
      mark = "stale"
      SocialManager.Login(0, "", function() print("answered") end)
      if run == 3 then return SocialManager.ExitGame() end
      SocialManager.RestartGame()
      SocialManager.RestartGame()
    end
    function OnApplicationQuit() print("closing") end
  )"}});
  // No quit in the input: the script's own `ExitGame` ends the run.
  const std::string log = Play("tap updateBtn");
  // `print` puts a tab between its values, and the nil shows that `mark` did not carry over. The
  // login callbacks belong to scripts that were closed and must stay silent.
  EXPECT_THAT(log, AllOf(HasSubstr("run 3\tnil"), Not(HasSubstr("answered")), Not(HasSubstr("Exception: "))));
  // Three starts for four restart requests, so a second request in the same run adds none.
  EXPECT_EQ(Count(log, "[GameMain]Init zephon engine"), 3);
  // Once for each restart, and twice for the quit.
  EXPECT_EQ(Count(log, "closing"), 4);
}

TEST_F(ClientTest, AScriptErrorIsReportedAndTheGameGoesOn) {
  // The script fails in its first `Update` and exits in its third, so the run can end only if
  // updates go on after the error.
  Install({{"Corvane/Lua/Main.lua", R"(
    local frames = 0
    function Main() end
    function Update()
      frames = frames + 1
      if frames == 1 then error("bad luck") end
      if frames == 3 then print(table.concat(Host.Android.Calls(), "\n")); SocialManager.ExitGame() end
    end
    function ExceptionTrackBack(message) print("tracked: " .. message) end
  )"}});
  EXPECT_THAT(Play("tap updateBtn"),
              AllOf(HasSubstr("\ntracked: Main.lua:6: bad luck"),
                    HasSubstr("LogMessage(6, LogError, Main.lua:6: bad luck stackTrace: stack traceback:"),
                    HasSubstr("FirebaseInstance.LogException(Main.lua:6: bad luck)")));
}

TEST_F(ClientTest, DevelopmentModeRunsFromTheSourceFolder) {
  package = test::BuildPath("source");
  // Edition 1 is what the source folder holds; the update would bring edition 2.
  EXPECT_THAT(Play(kStartAndQuit, {"--develop", "--language", "ru"}),
              AllOf(HasSubstr("Main: edition 1"), HasSubstr("Selected:ru_ru"), Not(HasSubstr("Exception: "))));
  EXPECT_THAT(TakeDownloads(), IsEmpty());
}

TEST_F(ClientTest, TheInputAndConfigFilesMayBeginWithAByteOrderMark) {
  // The three bytes are the UTF-8 byte order mark. Left in, they would become part of the first
  // key here, and of the first action in the input below.
  host::WriteFile(folder / "marked.toml", "\xEF\xBB\xBFlanguage = \"ru\"\n");
  EXPECT_THAT(Play("\xEF\xBB\xBFwait updateBtn\nquit", {"--config", folder / "marked.toml"}),
              HasSubstr("Selected:ru_ru"));
}

TEST(ConfigFileTest, ADefaultSectionInAnyLetterCaseHoldsOptions) {
  const test::TempFolder folder;
  for (const char* section : {"default", "DEFAULT", "Default"}) {
    SCOPED_TRACE(section);
    // One option stands above the section and one inside it, and both must be read.
    host::WriteFile(folder / "client.toml", fmt::format("headless = true\n[{}]\nlanguage = \"ru\"\n", section));
    // A named string, because `arguments` points into it until the parse is done.
    const std::string file = folder / "client.toml";
    const char* const arguments[] = {"palemoor", "--config", file.c_str()};
    const std::optional<app::Options> options = app::Options::Parse(std::ssize(arguments), arguments);

    // Stops here on failure, since the lines below dereference the result.
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->language, "ru");
  }
}

TEST_F(ClientTest, BadUsageIsOneLineAndStatusTwoAndATimeOutIsThree) {
  host::WriteFile(folder / "bad.toml", "no-such-option = 1");
  host::WriteFile(folder / "typo.toml", "# The servers\n\nsever-list-host = \"localhost\"\n");
  host::WriteFile(folder / "section.toml", "language = \"de\"\n[client]\nscreen = \"10x10\"\n");
  // The line has 14 characters, so the missing quote is reported at column 15, where the line
  // ends.
  host::WriteFile(folder / "unterminated.toml", "language = \"de\n");
  host::WriteFile(folder / "empty.toml", "headless = true\nlanguage =\n");
  host::WriteFile(folder / "maybe.toml", "headless = \"maybe\"\n");
  host::WriteFile(folder / "quoted.toml", "timeout = \"5\"\n");
  host::WriteFile(folder / "number.toml", "language = 5\n");
  // 2 to the 53rd plus 1, the first whole number that a double cannot hold. It must be refused,
  // not rounded.
  host::WriteFile(folder / "huge.toml", "timeout = 9007199254740993\n");
  host::WriteFile(folder / "far.toml", "[DEFAULT]\ntimeout = 1e10\n");
  // Input, options and a part of the expected message. For config files that part holds the line
  // and, for a bad value, the column.
  const std::tuple<const char*, std::vector<std::string>, const char*> cases[] = {
      {"quit", {"--nonsense"}, "--nonsense"},
      {"quit", {"--screen", "0x10"}, "--screen"},
      {"quit", {"--timeout", "nan"}, "--timeout: nan is not a number from 0.001 to 1000000000"},
      {"quit", {"--timeout", "1e400"}, "--timeout: 1e400 is not a number from 0.001 to 1000000000"},
      {"quit", {"--timeout", "1e10"}, "--timeout: 1e10 is not a number from 0.001 to 1000000000"},
      {"quit", {"--network", "pigeon"}, "--network"},
      {"quit", {"--config", folder / "bad.toml"}, "bad.toml:1: there is no option 'no-such-option'"},
      {"quit", {"--config", folder / "typo.toml"}, "typo.toml:3: there is no option 'sever-list-host'"},
      {"quit", {"--config", folder / "section.toml"}, "section.toml:2: there is no section 'client'"},
      {"quit", {"--config", folder / "unterminated.toml"}, "unterminated.toml:1:15: "},
      {"quit", {"--config", folder / "empty.toml"}, "empty.toml:2:11: "},
      {"quit", {"--config", folder / "maybe.toml"}, "maybe.toml:1:12: 'headless' takes true or false"},
      {"quit", {"--config", folder / "quoted.toml"}, "quoted.toml:1:11: 'timeout' takes a number"},
      {"quit", {"--config", folder / "number.toml"}, "number.toml:1:12: 'language' takes a text in quotes"},
      {"quit", {"--config", folder / "huge.toml"}, "huge.toml:1:11: 'timeout' takes a number from 0.001 to 1000000000"},
      {"quit", {"--config", folder / "far.toml"}, "far.toml:2:11: 'timeout' takes a number from 0.001 to 1000000000"},
      {"quit", {"--config", "/dev/zero"}, "/dev/zero: larger than 1024 KiB"},
      {"wait a\n\ndrag list 1", {}, "input.txt:3: drag list 1: expected NAME DX DY"},
      {"dance", {}, "no such action"},
  };
  for (const auto& [input, options, message] : cases) {
    const test::Outcome outcome = Launch(input, options);
    EXPECT_EQ(outcome.status, 2) << message;
    EXPECT_THAT(outcome.errors, HasSubstr(message));
    // Exactly one line break, so the message is a single line with nothing after it.
    EXPECT_EQ(Count(outcome.errors, "\n"), 1);
  }

  // A file that never ends is an input too.
  std::vector<std::string> endless = Arguments("quit");
  *std::next(std::ranges::find(endless, "--input")) = "/dev/zero";
  // The client has to stop reading at its limit, or this wait would not return.
  const test::Outcome never_ending = test::Process(endless).Wait();
  EXPECT_EQ(never_ending.status, 2);
  EXPECT_EQ(never_ending.errors, "palemoor: --input: /dev/zero is larger than 16 MiB\n");

  // The stalled reply keeps the update button from showing, so the half second runs out. That is
  // status 3, apart from the 2 of bad usage.
  services.api.Inject({.kind = services::Fault::Kind::Stall});
  const test::Outcome late = Launch("wait updateBtn", {"--timeout", "0.5"});
  EXPECT_EQ(late.status, 3);
  EXPECT_EQ(late.errors, "palemoor: timed out at: wait updateBtn\n");

  package = folder.Path();
  // The test's own folder exists but holds no scenes, so the package itself is at fault and not
  // its path.
  EXPECT_THAT(Launch("quit").errors, HasSubstr("is no usable package: there is no scene 'Launcher'"));
}

TEST_F(ClientTest, ASourceFolderAndAPackageAreToldApartAtTheStart) {
  // Kept because the loop below overwrites `package`.
  const std::string packaged = package;
  const std::tuple<std::string, std::vector<std::string>, const char*> cases[] = {
      {test::BuildPath("source"), {}, "is a source folder, not a package; add --develop to run it"},
      {packaged, {"--develop"}, "is a package, not a source folder; leave out --develop"},
  };
  // Each kind of folder is run in the other's mode, and the message must name the remedy.
  for (const auto& [given, options, message] : cases) {
    package = given;
    const test::Outcome outcome = Launch(kUpdateAndQuit, options);
    EXPECT_EQ(outcome.status, 2) << message;
    EXPECT_EQ(outcome.errors, fmt::format("palemoor: --package: {} {}\n", given, message));
  }
}

TEST_F(ClientTest, ASecondClientOnADeviceInUseIsTurnedAwayUntilTheFirstHasGone) {
  // Waits for a name that does not turn up, which keeps the first client running until it is
  // killed.
  test::Process first(Arguments("tap updateBtn\nwait NothingOfThisName"));
  // The second client may start only once the first is surely up, or they would race for the
  // device.
  ASSERT_TRUE(first.AwaitOutput("Main: edition 2"));
  const test::Outcome second = Launch(kUpdateAndQuit);
  EXPECT_EQ(second.status, 2);
  EXPECT_EQ(second.errors, fmt::format("palemoor: --device: another client is using {}\n", folder / "device"));

  // However it ends, the system frees the device.
  first.Signal(SIGKILL);
  // Until the process has been waited for, it may still hold the device.
  first.Wait();
  EXPECT_THAT(Play(kStartAndQuit), HasSubstr("Main: edition 2"));
}

TEST_F(ClientTest, ADeviceFolderThatCanBeEnteredButNotListedIsUsedAndHeldAgainstASecondClient) {
  // As another user's of mode 711 is to us, with the phone's writable data folder inside it ours.
  namespace fs = std::filesystem;
  const std::string device = folder / "device";
  // Made before the permissions change, after which nothing new can be created in the device
  // folder.
  fs::create_directories(Writable(""));
  fs::permissions(device, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
  // Permission bits do not bind root, so the clients have to run without its rights.
  test::Process first(test::Unprivileged(Arguments("tap updateBtn\nwait NothingOfThisName")));
  // Kept and checked at the end: an early return would leave the folder without its permissions.
  const bool updated = first.AwaitOutput("Main: edition 2");
  const test::Outcome second = test::Process(test::Unprivileged(Arguments(kUpdateAndQuit))).Wait();
  first.Signal(SIGKILL);
  const test::Outcome outcome = first.Wait();
  // Given back so that the folder can be listed and cleared away.
  fs::permissions(device, fs::perms::owner_all);

  EXPECT_TRUE(updated) << outcome.errors;
  EXPECT_EQ(second.status, 2);
  EXPECT_EQ(second.errors, fmt::format("palemoor: --device: another client is using {}\n", device));
}

TEST_F(ClientTest, AScreenshotThatCannotBeSavedSaysWhyOnStandardErrorAndFailsTheRun) {
  // A plain file used as a folder makes the save fail for any user, with the system's "Not a
  // directory".
  host::WriteFile(folder / "file", "");
  const std::string picture = folder / "file/shot.png";
  const test::Outcome outcome = Launch("wait updateBtn\nscreenshot " + picture + "\nquit");
  // A failure during the run is status 1, unlike bad usage and a timeout.
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors, fmt::format("palemoor: cannot save the screenshot {}: Not a directory\n", picture));
}

}  // namespace
