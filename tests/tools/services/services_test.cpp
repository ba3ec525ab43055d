#include <csignal>
#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "host/base/files.h"
#include "host/base/text.h"
#include "host/io/digest.h"
#include "services/local_services.h"
#include "support/client_process.h"
#include "support/services_program.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr const char* kRelease = test::kStandInRelease;

std::string Md5Text(std::string_view text) { return host::ToHex(host::Md5::Of(text)); }

/// A server-list request signed as the client signs one.
services::Request SignedFor(const std::string& app_id) {
  const std::string query = "appid=" + app_id + "&";
  return {.method = "GET",
          .path = services::ServerListService::kPath,
          .query = query + "sign=" + Md5Text(query + "key=" + Md5Text(app_id))};
}

TEST(LocalServicesTest, TheServerListNamesTheReleaseAsItIsAtEachRequest) {
  const test::TempFolder folder;
  const std::string release = folder / "published/release.json";
  host::WriteFile(release, kRelease);
  services::LocalServices services({.published_folder = folder / "published", .state_folder = folder / "state"});
  services.Publish({{"IsHangUp", "true"}});

  const std::tuple<std::function<void()>, int, std::vector<std::string>> cases[] = {
      {[&] { host::WriteFile(release, host::ReplaceAll(kRelease, "\"L\"", "\"L2\"")); },
       200,
       {R"("LuaIndexMd5":"Android:L2")", R"("IsHangUp":"true")"}},
      {[&] { std::filesystem::remove(release); }, 500, {release, "No such file"}},
      {[&] { host::WriteFile(release, "{"); }, 500, {release + ": not JSON"}},
      {[&] { host::WriteFile(release, R"({"AssetIndexMd5": "F"})"); }, 500, {release, "'AssetIndexSize' is missing"}},
      {[&] { host::WriteFile(release, host::ReplaceAll(kRelease, "\"2\"", "2")); },
       500,
       {release, "'LuaIndexSize' is not a text"}},
  };
  for (const auto& [change, status, parts] : cases) {
    change();
    testing::internal::CaptureStderr();
    const services::Response answer = services.server_list.Answer(SignedFor(services.options.app_id));
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer.status, status) << parts.front();
    for (const std::string& part : parts) EXPECT_THAT(answer.body, HasSubstr(part));
    // Whoever runs the services sees why the clients are refused.
    EXPECT_EQ(logged, status == 200 ? "" : "palemoor-services: " + answer.body + "\n");
  }
}

TEST(LocalServicesTest, TheServerListTellsAClientToTryAgainWhereItLacksADescriptorToReadTheRelease) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The undefined-behaviour checker needs a descriptor of its own to check a call on the error that is "
                  "caught, and reports a sound one as undefined where this process has none left";
#endif
  const test::TempFolder folder;
  host::WriteFile(folder / "published/release.json", kRelease);
  services::LocalServices services({.published_folder = folder / "published", .state_folder = folder / "state"});
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  std::vector<int> taken;
  for (int descriptor; (descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
    taken.push_back(descriptor);
    if (taken.size() == 1) {
      // Every descriptor from here on is taken, up to a limit just above.
      rlimit lower = limit;
      lower.rlim_cur = descriptor + 4;
      ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lower), 0);
    }
  }
  const services::Response answer = services.server_list.Answer(SignedFor(services.options.app_id));
  for (const int descriptor : taken) close(descriptor);
  setrlimit(RLIMIT_NOFILE, &limit);

  EXPECT_EQ(answer.status, 503);
  EXPECT_EQ(answer.headers.at("Retry-After"), "1");
  EXPECT_THAT(answer.body, HasSubstr("release.json"));
}

TEST(LocalServicesTest, ChangesToAFieldThatNoRecordHasAreRefusedAndTheLastOnesStay) {
  const test::TempFolder folder;
  host::WriteFile(folder / "published/release.json", kRelease);
  services::LocalServices services({.published_folder = folder / "published", .state_folder = folder / "state"});
  services.Publish({{"IsHangUp", "true"}});
  EXPECT_THROW(services.Publish({{"IsHangup", "false"}}), std::invalid_argument);
  EXPECT_THAT(services.server_list.Answer(SignedFor(services.options.app_id)).body, HasSubstr(R"("IsHangUp":"true")"));
}

/// Bad settings stop the program at its start with status 2 and one line that says what is wrong, and leave the files
/// as they were.
TEST(ServicesProgramTest, BadSettingsAreRefusedAtTheStartNamingWhatIsWrong) {
  const test::TempFolder folder;
  const std::string published = folder / "published";
  const std::string state = folder / "state";
  const services::Certificate other = services::Certificate::In(folder / "other");
  const auto make_state = [&] { services::Certificate::In(state); };

  struct Case {
    std::function<void()> prepare;
    std::vector<std::string> options;
    std::string damaged_file;
    std::vector<std::string> parts;
  };
  const Case cases[] = {
      {[] {},
       {"--set", "IsHangup", "true"},
       "",
       {"there is no server field 'IsHangup'; the fields are: AssetIndexMd5, AssetIndexSize, ForcedUpdateVersion, "
        "HangupFinishedTimePoint, HangupStartTimePoint, IsHangUp, IsSoftForce, LuaIndexMd5, LuaIndexSize, ReleaseView, "
        "ServerID, ServerIP, ServerIP_CDN, ServerName\n"}},
      {[&] { std::filesystem::remove(published + "/release.json"); }, {}, "", {"cannot open", "release.json"}},
      {[&] { host::WriteFile(published + "/release.json", "[1, 2"); },
       {},
       published + "/release.json",
       {"release.json: not JSON"}},
      {[&] {
         host::WriteFile(published + "/release.json",
                         R"({"AssetIndexMd5": "F", "AssetIndexSize": "1", "LuaIndexMd5": ["L"]})");
       },
       {},
       published + "/release.json",
       {"release.json: the field 'LuaIndexMd5' is not a text"}},
      {[&] {
         make_state();
         host::WriteFile(state + "/certificate.pem", "-----BEGIN CERTIFICATE-----\nAAAA\n");
       },
       {},
       state + "/certificate.pem",
       {"certificate.pem holds no readable certificate; remove it and " + state + "/key.pem, and both are made again"}},
      {[&] {
         make_state();
         host::WriteFile(state + "/key.pem", "");
       },
       {},
       state + "/key.pem",
       {"key.pem holds no readable private key; remove it and " + state + "/certificate.pem"}},
      {[&] {
         make_state();
         std::filesystem::copy_file(other.key_file, state + "/key.pem",
                                    std::filesystem::copy_options::overwrite_existing);
       },
       {},
       state + "/key.pem",
       {"key.pem is not the key of " + state + "/certificate.pem; remove it and"}},
  };
  for (const Case& row : cases) {
    std::filesystem::remove_all(state);
    std::filesystem::remove_all(published);
    host::WriteFile(published + "/release.json", kRelease);
    row.prepare();
    const std::string damaged = row.damaged_file.empty() ? "" : host::ReadFile(row.damaged_file);

    // Bounded, so that a start that is wrongly accepted fails the case instead of running on.
    std::vector<std::string> command{"/usr/bin/timeout", "30"};
    command.insert(command.end(), test::EmulatorCommand().begin(), test::EmulatorCommand().end());
    command.insert(command.end(), {test::BuildPath("bin/palemoor-services"), published, "--state", state});
    command.insert(command.end(), row.options.begin(), row.options.end());
    const test::Outcome outcome = test::Process(command).Wait();

    EXPECT_EQ(outcome.status, 2) << row.parts.front();
    EXPECT_THAT(outcome.errors, testing::StartsWith("palemoor-services: "));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    for (const std::string& part : row.parts) EXPECT_THAT(outcome.errors, HasSubstr(part));
    if (!row.damaged_file.empty()) {
      EXPECT_EQ(host::ReadFile(row.damaged_file), damaged);
    }
  }
}

/// The services program on that published folder and state folder, with these words before it.
std::vector<std::string> ServicesCommand(const std::string& published, const std::string& state,
                                         const std::vector<std::string>& before = {}) {
  std::vector<std::string> command = before;
  command.insert(command.end(), test::EmulatorCommand().begin(), test::EmulatorCommand().end());
  command.insert(command.end(), {test::BuildPath("bin/palemoor-services"), published, "--state", state});
  return command;
}

TEST(ServicesProgramTest, ASecondServicesOnAStateFolderInUseStopsAndLeavesTheFirstOnesFilesAlone) {
  const test::TempFolder folder;
  const std::string published = folder / "published";
  const std::string state = folder / "state";
  host::WriteFile(published + "/release.json", kRelease);
  test::Process first(ServicesCommand(published, state));
  ASSERT_TRUE(first.AwaitOutput("client options")) << first.Output();
  const std::string config = state + "/client.toml";
  const std::string options = host::ReadFile(config);
  // It holds the translation key.
  EXPECT_EQ(std::filesystem::status(config).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  const test::Outcome second = test::Process(ServicesCommand(published, state, {"/usr/bin/timeout", "30"})).Wait();
  EXPECT_EQ(second.status, 2);
  EXPECT_EQ(second.errors, "palemoor-services: the state folder " + state +
                               " is in use by another palemoor-services; stop it, or give another --state\n");
  EXPECT_EQ(host::ReadFile(config), options);

  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait().status, 0);
  EXPECT_FALSE(host::FileExists(config));
  // The lock went with the first, and a third starts.
  test::Process third(ServicesCommand(published, state));
  EXPECT_TRUE(third.AwaitOutput("client options")) << third.Output();
}

TEST(ServicesProgramTest, ClientOptionsThatCannotBeWrittenLeaveNoTemporaryFile) {
  const test::TempFolder folder;
  const std::string published = folder / "published";
  const std::string state = folder / "state";
  host::WriteFile(published + "/release.json", kRelease);
  // Made beforehand, so that only the client options meet the limit. The limit also holds for the program's standard
  // error, which is a file here: it takes the one line, but not the options, which are longer.
  services::Certificate::In(state);

  const test::Outcome outcome =
      test::Process(
          ServicesCommand(published, state, {"/usr/bin/timeout", "30", "/usr/bin/prlimit", "--fsize=160", "--"}))
          .Wait();
  EXPECT_EQ(outcome.status, 2);
  EXPECT_THAT(outcome.errors, HasSubstr("cannot write " + state + "/client.toml.tmp: File too large"));
  EXPECT_FALSE(host::FileExists(state + "/client.toml.tmp"));
  EXPECT_FALSE(host::FileExists(state + "/client.toml"));
}

}  // namespace
