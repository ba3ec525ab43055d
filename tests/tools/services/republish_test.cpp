#include <algorithm>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/base/text.h"
#include "services/local_services.h"
#include "support/client_process.h"

// A content author's loop: the services keep running while the sample is packed again into the folder that they
// publish, and the real client, started anew, follows.
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using test::kUpdateAndQuit;
constexpr const char* kEditionScript = "update/Corvane/Lua/Edition.lua";

class RepublishTest : public testing::Test {
 protected:
  RepublishTest() {
    std::filesystem::copy(test::BuildPath("source"), source, std::filesystem::copy_options::recursive);
    Pack({});
  }

  /// Packs the source with these files replaced, with the real packer, into the package and the published folder.
  void Pack(const packer::FileTree& changes) const {
    for (const auto& [name, bytes] : changes) host::WriteFile(source + "/" + name, bytes);
    const test::Outcome packed =
        test::Process({test::BuildPath("bin/palemoor-pack"), source, "--package", package, "--published", published})
            .Wait();
    ASSERT_EQ(packed.status, 0) << packed.errors;
  }

  /// The real client, headless, on the test's device.
  std::vector<std::string> Client(const std::string& input, const std::vector<std::string>& options) const {
    host::WriteFile(folder / "input.txt", input);
    std::vector<std::string> arguments{test::BuildPath("bin/palemoor"),
                                       "--headless",
                                       "--verbose",
                                       "--package",
                                       package,
                                       "--device",
                                       folder / "device",
                                       "--input",
                                       folder / "input.txt",
                                       "--timeout",
                                       std::to_string(60 * test::RealTimeScale())};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
  }

  static std::vector<std::string> OptionsOf(const services::LocalServices& services) {
    std::vector<std::string> options;
    for (const auto& [name, value] : services.ClientOptions()) options.insert(options.end(), {"--" + name, value});
    return options;
  }

  std::string Writable(const std::string& relative) const {
    return host::Environment{.device_folder = folder / "device"}.WritableFolder() + "/Android/" + relative;
  }

  const test::TempFolder folder;
  const std::string source = folder / "source";
  const std::string package = folder / "package";
  const std::string published = folder / "published";
};

TEST_F(RepublishTest, EachReleasePackedWhileTheServicesRunReachesTheNextStart) {
  const std::string config = folder / "client.toml";
  // Of two values for one field the last holds: a first that held would keep every client at the maintenance panel.
  test::Process services({test::BuildPath("bin/palemoor-services"), published, "--state", folder / "state",
                          "--client-config", config, "--set", "IsHangUp", "true", "--set", "IsHangUp", "false"});
  ASSERT_TRUE(services.AwaitOutput("client options"));

  const std::pair<packer::FileTree, const char*> releases[] = {
      {{}, "Main: edition 2"},
      // Only the scripts change.
      {{{kEditionScript, "return 3"}}, "Main: edition 3"},
      // Both indices change.
      {{{kEditionScript, "return 4"}, {"update/loose/Audio/GeneratedSoundBanks/Android/Music.bnk", "another tune"}},
       "Main: edition 4"},
  };
  for (const auto& [changes, edition] : releases) {
    Pack(changes);
    const test::Outcome run = test::Process(Client(kUpdateAndQuit, {"--config", config})).Wait();
    EXPECT_EQ(run.status, 0) << edition << "\n" << run.errors;
    EXPECT_THAT(run.output, AllOf(HasSubstr(edition), Not(HasSubstr("Error: ")))) << edition;
  }
}

TEST_F(RepublishTest, AnUpdateCaughtByARepublishFailsAndTheNextStartInstallsTheNewRelease) {
  services::LocalServices services({.published_folder = published, .state_folder = folder / "state"});
  services.content.Inject({.kind = services::Fault::Kind::Stall, .path_part = "Edition"});
  test::Process stalled(Client("tap updateBtn\nwait downloadFailedButton\nquit", OptionsOf(services)));
  const auto asked_for_edition = [&] {
    return std::ranges::any_of(services.content.TakeRequests(), [](const services::Request& request) {
      return host::Contains(request.path, "Edition");
    });
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(test::RealTimeScale());
  while (!asked_for_edition()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << stalled.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  Pack({{kEditionScript, "return 3"}});
  services.content.ClearFaults();
  // The script that it was fetching is gone from the new tree.
  const test::Outcome failed = stalled.Wait();
  EXPECT_EQ(failed.status, 0) << failed.errors;
  EXPECT_THAT(failed.output, AllOf(HasSubstr("[GameMain]Download failed"), Not(HasSubstr("Main: edition"))));
  EXPECT_FALSE(host::FileExists(Writable("Version/Version.bytes")));

  const test::Outcome next = test::Process(Client(kUpdateAndQuit, OptionsOf(services))).Wait();
  EXPECT_EQ(next.status, 0) << next.errors;
  EXPECT_THAT(next.output, AllOf(HasSubstr("Main: edition 3"), Not(HasSubstr("Error: "))));
}

}  // namespace
