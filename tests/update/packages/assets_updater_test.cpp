/*
 * Runs the package updater against a local server that plays the source and two mirrors, and
 * compares the state codes it reports. RunTo starts the updater and gathers codes until the
 * awaited one, passing each on to the update window, so window tests can read texts and press
 * buttons in the same run. Installed packages and archives stay on the device between runs, and
 * several tests rely on that to model a restart. The last test takes the same path in a separate
 * client process, driven by scripted taps.
 */
#include "update/packages/assets_updater.h"

#include <csignal>
#include <filesystem>

#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/device/android.h"
#include "host/device/android_classes.h"
#include "host/device/device.h"
#include "host/device/screen.h"
#include "support/client_process.h"
#include "support/engine_test.h"
#include "support/package_server.h"
#include "update/folders/path_tools.h"
#include "update/packages/code_library.h"
#include "update/window/check_net_view.h"
#include "update/window/game_update_view.h"
#include "update/window/window_parts.h"

namespace {

namespace fs = std::filesystem;
using namespace com::quorra::gameupdate;
using host::SceneObject;
using testing::ElementsAre;
using testing::HasSubstr;
using Kind = services::Fault::Kind;

std::string Package(packer::FileTree files) {
  // emplace leaves an existing entry alone, so a test can pass a pgcfg of its own, such as one
  // with a delete list.
  files.emplace("pgcfg", R"({"delete": null})");
  return test::Zip(std::move(files));
}

TEST(PackageFormatsTest, TheWidestRangeWinsAndGapsArePassedOver) {
  // The span is from 1.0.5, which is installed, to 1.0.9. In the first row 1.0.5 and 1.0.10 lie
  // outside it and 1.0.07 does not stand in for 1.0.7. In the second, 1.0.6-1.0.9 beats the
  // shorter ranges from 1.0.6 and covers 1.0.8.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"1.0.5", "1.0.6", "1.0.8", "1.0.10", "1.0.07"}, "1.0.6 1.0.8 "},
      {{"1.0.6-1.0.7", "1.0.6-1.0.9", "1.0.6", "1.0.8"}, "1.0.6-1.0.9 "},
      {{"1.0.6-1.0.7", "1.0.7", "1.0.9", "notes"}, "1.0.6-1.0.7 1.0.9 "}};
  for (const auto& [keys, expected] : cases) {
    PackageList list;
    for (const std::string& key : keys) list[key].key = key;
    std::string chain;
    for (const PackageEntry& package : ChoosePackages(list, 1'000'005, 1'000'009)) chain += package.key + " ";
    EXPECT_EQ(chain, expected);
  }
}

class AssetsUpdaterTest : public test::EngineTest {
 protected:
  // The copy comes before Enroll because fs::copy with recursive alone throws on a file that
  // already exists.
  AssetsUpdaterTest() {
    const std::string app = host::Environment::Current().package_folder;
    for (const std::string part : {"/builtin/Config", "/builtin/UI"}) {
      fs::create_directories(app + part);
      fs::copy(test::BuildPath("package") + part, app + part, fs::copy_options::recursive);
    }
    updates.Enroll(app);
  }

  /// The codes up to that one.
  std::vector<int> RunTo(int last) {
    // Starting from an empty list makes the result the codes of this run alone. If the awaited
    // code never comes, the expectation fails and the codes seen so far are returned.
    states.clear();
    AssetsUpdater::Init([this](int state) {
      states.push_back(state);
      GameUpdateView::ChangeState(state);
    });
    EXPECT_TRUE(RunUntil([&] { return std::ranges::count(states, last) > 0; }));
    return states;
  }

  static void SetFreeBlocks(std::int64_t blocks) {
    // Replaces the Java method that reports free blocks. The number is captured by value, as the
    // binding is called long after this function has returned.
    host::Android::Class(host::kStorageClass)
        .Define(host::AndroidClass::Binding::Static, "getAvailableBlocks", "(Ljava/lang/String;)J",
                [blocks](const host::AndroidArguments&) { return blocks; });
  }

  static std::string Shown(const char* name) {
    const SceneObject* const object = SceneObject::Find(name);
    return object ? TextOf(*object)->GetText() : "(hidden)";
  }
  // The group must be in the scene, since the result of Find is dereferenced directly.
  static void Press(const std::string& group) {
    PartOf(*SceneObject::Find(group), kButton).GetComponent<host::Button>()->Click();
  }

  services::HttpServer server;
  test::PackageServer updates{server};
  std::vector<int> states;
};

TEST_F(AssetsUpdaterTest, WhatDoesNotParseCountsAsNotFetched) {
  // Only an unreadable version answer means no update; a bad package list is a failure. The last
  // two rows are valid JSON with unusable keys: a path, and a range that runs backwards.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"/source/version", "<html>", AssetsUpdater::NoUpdate},
      {"/source/versionPgcfg", "[]", AssetsUpdater::GetUpdateFail},
      {"/source/versionPgcfg", R"({"../x": {"size": "1", "md5": ""}})", AssetsUpdater::GetUpdateFail},
      {"/source/versionPgcfg", R"({"1.0.6-1.0.1": {"size": "1", "md5": ""}})", AssetsUpdater::GetUpdateFail}};
  for (const auto& [path, body, state] : cases) {
    // Publishing again restores good answers for both paths before Serve spoils one, so each row
    // has a single fault.
    updates.Publish("1.0.6", {{"1.0.6", Package({})}});
    updates.Serve(path, body);
    EXPECT_THAT(RunTo(state), ElementsAre(state)) << body;
    EXPECT_EQ(AssetsUpdater::versionMap()["versionNum"], "1.0.5");
  }
  EXPECT_EQ(CountLogged("is unusable"), 4);
}

TEST_F(AssetsUpdaterTest, APackageGetsFiveAttemptsOnEachMirrorAndOneAtTheSource) {
  updates.Publish("1.0.6", {{"1.0.6", Package({})}});
  // The package list is still served, since "/source/versionPgcfg" does not contain "/pg". The
  // failing package takes 5 + 5 + 1 = 11 requests.
  server.Inject({.kind = Kind::ErrorStatus, .path_part = "/pg"});
  EXPECT_THAT(RunTo(3), ElementsAre(4, 3));
  std::map<std::string, int> attempts;
  for (const services::Request& request : server.TakeRequests()) ++attempts[request.path];
  EXPECT_EQ(attempts["/cdn1/1.0.6/pg"], 5);
  EXPECT_EQ(attempts["/cdn2/1.0.6/pg"], 5);
  EXPECT_EQ(attempts["/source/1.0.6/pg"], 1);
}

TEST_F(AssetsUpdaterTest, WithoutALimitInTheTextsTenMegabytesStartUnaskedOnMobileData) {
  // The new words file has no entry for the size limit, which leaves the built-in one in force.
  host::WriteFile(host::Environment::Current().BuiltInFolder() + "/Config/GameUpdateWords.json",
                  R"({"en": {"needFreeSize": "1"}})");
  host::Device::SetReachability(host::Network::Carrier);
  updates.Publish("1.0.6", {});
  // The stalled body keeps a started download from finishing, so a start shows just as its log
  // line.
  server.Inject({.kind = Kind::Stall, .path_part = "/pg"});
  // 10240 kilobytes are exactly ten megabytes and still start; one more does not. The log is not
  // cleared between rounds, so the larger size has to go first for the counts to be 0 and then 1.
  for (const auto& [kilobytes, starts] : {std::pair(10241, 0), std::pair(10240, 1)}) {
    updates.Serve("/source/versionPgcfg", fmt::format(R"({{"1.0.6": {{"size": "{}", "md5": ""}}}})", kilobytes * 1024));
    RunTo(AssetsUpdater::GetVersionSuccess);
    EXPECT_EQ(CountLogged("Down load version"), starts) << kilobytes;
  }
}

TEST_F(AssetsUpdaterTest, ARetryPassesOverWhatIsInstalledAndANewSourceIsAskedNext) {
  // The second archive's pgcfg has no "delete" entry, so the chain stops there with 1.0.6 already
  // installed. A null or an empty list is accepted, as the other packages show.
  updates.Publish("1.0.7", {{"1.0.6", Package({})}, {"1.0.7", test::Zip({{"pgcfg", "{}"}})}});
  EXPECT_THAT(RunTo(3), ElementsAre(4, 5, 3));
  updates.Publish("1.0.7", {{"1.0.6", Package({})}, {"1.0.7", test::Zip({{"pgcfg", R"({"delete": []})"}})}}, "moved");
  // The archive that the first attempt left is shorter than the mended one, and so is first taken for its beginning.
  RunTo(3);
  EXPECT_THAT(RunTo(0), ElementsAre(4, 5, 1000, 0));
  EXPECT_EQ(CountLogged("has install last time 1.0.6"), 1);
  // The last argument of the second Publish moved the source, and the latest request must go to
  // the new place.
  EXPECT_EQ(server.TakeRequests().back().path, "/moved/versionMD5");
}

TEST_F(AssetsUpdaterTest, ACodeLibraryIsInstalledRestoredAndDroppedByANewerApp) {
  updates.Publish("1.0.6", {{"1.0.6", Package({{"Resources/Config/libgame.so", "code"}})}});
  EXPECT_THAT(RunTo(7), ElementsAre(4, 5, 7));
  EXPECT_THAT(RunTo(0), ElementsAre(0));
  // With the installed copy gone, the next start must put it back and end in code 7 again, as
  // after the first installation.
  fs::remove(CodeLibrary::InstalledPath());
  RunTo(7);
  EXPECT_EQ(host::ReadFile(CodeLibrary::InstalledPath()), "code");

  // Stands for an app update: the packaged version, 1.1.0, is now above the downloaded 1.0.6, so
  // both copies of the library have to go.
  host::WriteFile(host::Environment::Current().BuiltInFolder() + "/Config/version.json",
                  fmt::format(R"({{"versionNum": "1.1.0", "versionSource": "{}source/version"}})", server.Url()));
  RunTo(0);
  EXPECT_FALSE(host::FileExists(CodeLibrary::InstalledPath()) || host::FileExists(CodeLibrary::UpdatePath()));
}

TEST_F(AssetsUpdaterTest, TheWindowShowsProgressAndThenTheInstallingPhrasesInTurn) {
  updates.Publish("1.0.6", {});
  updates.Serve("/source/versionPgcfg", R"({"1.0.6": {"size": "1536000", "md5": ""}})");
  // No bytes arrive by themselves, so the figures in the window come from the handler calls alone.
  server.Inject({.kind = Kind::Stall, .path_part = "/pg"});
  GameUpdateView::Init();
  RunTo(4);
  AssetsUpdater::Find()->androidDownLoadProgressHandler("153600");
  RunFrames();
  // M stands for 1024 * 1000 bytes here: 1536000 gives 1.50 and 153600 gives 0.15.
  EXPECT_EQ(Shown("et_UpdateField"), "Updating 1.0.6.  9%   0.15M/1.50M");
  EXPECT_EQ(Shown("et_versionNum"), "Latest version: 1.0.6\nYour version: 1.0.5");

  AssetsUpdater::Find()->androidDownLoadProgressHandler("1536000");
  RunFrames();
  std::string tip;
  // The full size switches the window to its installing phrases. There are three, changed about
  // every five seconds, so the fourth look sees the first again.
  for (const char* phrase : {"Unpacking", "Sharpening", "Mustering", "Unpacking"}) {
    EXPECT_THAT(Shown("et_UpdateField"), HasSubstr(phrase));
    // exchange returns the tip of the round before and stores the present one, so the tip must
    // change each round. In the first round it is compared with the empty string.
    EXPECT_NE(std::exchange(tip, Shown(kText)), Shown(kText));
    RunSeconds(5.1f);
  }
}

TEST_F(AssetsUpdaterTest, LittleSpaceIsToldOfAndHoldsUpTheWindowsEnd) {
  SetFreeBlocks(1);
  GameUpdateView::Init();
  EXPECT_THAT(RunTo(6), ElementsAre(0, 6));
  // The window is told to go while the notice is up, so it stays until the button is pressed.
  GameUpdateView::ChangeState(GameUpdateView::NeedDestory);
  EXPECT_EQ(Shown(kTitle), "Low on space");
  Press(kRightGroup);
  EXPECT_FALSE(GameUpdateView::Instance());

  GameUpdateView::Init();
  updates.Publish("1.0.6", {{"1.0.6", Package({{"big", std::string(1 << 20, 'x')}})}});
  server.Inject({.kind = Kind::Stall, .path_part = "/pg"});
  RunTo(4);
  EXPECT_EQ(Shown(kTitle), "Not enough space");
  GameUpdateView::ChangeState(GameUpdateView::NeedRestartToLoadDll);
  GameUpdateView::ChangeState(GameUpdateView::NeedDestory);
  // With this notice open, neither of the two codes may take the window away.
  EXPECT_TRUE(GameUpdateView::Instance());
}

TEST_F(AssetsUpdaterTest, AWideScreenHasItsOwnTemplateAndTheNetworkWindowWaitsForANetwork) {
  host::Screen::SetSize(1920, 1080);
  EXPECT_EQ(LoadWindowTemplate()->Name(), "Win_Game_Updater");
  // The ratio is 2.22 here against 1.78 above.
  host::Screen::SetSize(2400, 1080);
  EXPECT_EQ(LoadWindowTemplate()->Name(), "Win_Game_Updater_Mix");

  CheckNetView::OpenWindow();
  EXPECT_EQ(Shown("CheckNetWindow_et_title"), "网络异常");
  for (const host::Network network : {host::Network::None, host::Network::Carrier}) {
    // In the second round this proves that pressing the button without a network left the window
    // open.
    ASSERT_TRUE(SceneObject::Find("CheckNetWindow"));
    host::Device::SetReachability(network);
    Press(std::string("CheckNetWindow_") + kLeftGroup);
    RunFrames();
  }
  EXPECT_FALSE(SceneObject::Find("CheckNetWindow"));
}

TEST(PackageUpdaterClientTest, ARealStartUpGoesThroughAChainAFailingMirrorAWrongDigestAndADeleteList) {
  test::Phone phone;
  // The client gets its own copy of the package, so enrolling it does not alter the shared build.
  fs::copy(phone.package, phone.folder / "package", fs::copy_options::recursive);
  services::HttpServer server;
  const test::PackageServer updates(server);
  updates.Enroll(phone.package = phone.folder / "package");
  updates.Publish("1.0.9",
                  {{"1.0.6", Package({{"kept", std::string(11 << 20, 'k')}, {"old", "old"}})},
                   {"1.0.7-1.0.9", Package({{"new", "new"}, {"pgcfg", R"({"delete": ["old", "../mine"]})"}})}});
  // The list fails once, cdn1 always fails, and cdn2 once cuts off the first package and once
  // sends a wrong body for the second. The last rule matches because the range's folder name
  // begins with 1.0.7.
  server.Inject({.kind = Kind::ErrorStatus, .path_part = "Pgcfg", .times = 1});
  server.Inject({.kind = Kind::ErrorStatus, .path_part = "/cdn1/"});
  server.Inject({.kind = Kind::CutBody, .path_part = "/cdn2/1.0.6", .times = 1});
  server.Inject({.kind = Kind::WrongBody, .path_part = "/cdn2/1.0.7", .times = 1});
  const std::string root = phone.Writable("../UpdateAssets/");
  host::WriteFile(phone.Writable("../mine"), "");
  host::WriteFile(phone.Writable("../Separate/spg_1"), "");

  // Retry the list, accept the size, retry after the wrong digest, accept again.
  const std::string press = fmt::format("tap {}\nframes 2\n", kRightGroup);
  test::Process client(phone.Arguments(press + press + press + press, {"--package-updater", "--network", "carrier"}));
  ASSERT_TRUE(client.AwaitOutput("updateStateChange:1"));
  client.Signal(SIGTERM);
  const test::Outcome outcome = client.Wait();
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  std::string codes;
  for (const std::string_view line : host::Split(outcome.output, '\n')) {
    // Keeps the last character of the line, so it works for codes of one digit, as the expected
    // six are.
    if (line.starts_with("[GameMain]updateStateChange:")) codes += line.back();
  }
  EXPECT_EQ(codes, "243451");
  EXPECT_EQ(fs::file_size(root + "kept"), 11u << 20);
  EXPECT_TRUE(fs::exists(root + "new") && fs::exists(root + "../mine"));
  EXPECT_FALSE(fs::exists(root + "old") || fs::exists(root + "temp") || fs::exists(root + "../Separate"));

  // A second start on the same device must read the version the first one reached and find nothing
  // newer.
  const test::Outcome next = phone.Launch("tap updateBtn\nwait PingButton\nquit", {"--package-updater"});
  EXPECT_EQ(next.status, 0) << next.errors;
  EXPECT_THAT(next.output, testing::AllOf(HasSubstr("current version:1.0.9"), HasSubstr("No new update !!!")));
}

}  // namespace
