/*
 * Runs VersionProxy's check of the server list against services on this machine and compares the
 * one status it ends in. A test publishes server records, may lay out a local version with its
 * index files, and then calls Check, which waits for whichever of the two callbacks comes. The
 * fixture is also the proxy's container and hands it empty panel references, so the check runs
 * without a window. Files written to the device stay between checks, so a test that depends on a
 * missing index clears the Version folder first.
 */
#include "update/flows/version_proxy.h"

#include <filesystem>
#include <set>

#include "engine/config/engine_config.h"
#include "host/base/files.h"
#include "host/io/http_client.h"
#include "services/local_services.h"
#include "support/engine_test.h"
#include "update/file_manager/file_manager.h"

namespace {

using testing::ElementsAre;
using ZephonEngine::AssetVersion;

/// A complete record of the list, with these fields laid over it.
services::ServerRecord Server(std::string id, const services::ServerRecord& changes = {}) {
  services::ServerRecord record = {{"ServerID", std::move(id)},
                                   {"ServerName", "Moor"},
                                   {"ServerIP", "127.0.0.1:1"},
                                   {"ServerIP_CDN", "http://127.0.0.1:1/"},
                                   {"ReleaseView", ""},
                                   {"IsHangUp", "false"},
                                   {"ForcedUpdateVersion", "1.0.0"},
                                   {"IsSoftForce", "false"},
                                   {"HangupStartTimePoint", ""},
                                   {"HangupFinishedTimePoint", ""},
                                   {"AssetIndexMd5", "Android:F"},
                                   {"AssetIndexSize", "Android:1"},
                                   {"LuaIndexMd5", "Android:L"},
                                   {"LuaIndexSize", "Android:2"}};
  // Changes overwrite fields of the same name, even the ID passed in: Server("5", {{"ServerID",
  // "0"}}) ends up with ID 0.
  for (const auto& [key, value] : changes) record[key] = value;
  return record;
}

// The container base is complete before the members are built, so the proxy can be given *this in
// its initializer. The services are declared ahead of the proxy and so outlive it.
class VersionProxyTest : public test::EngineTest, private ProxyContainer {
 protected:
  VersionProxyTest() {
    BuildSettings::Current().server_list_host = services.api.Host();
    BuildSettings::Current().app_id = services.options.app_id;
    host::HttpClient::SetExtraCaFile(services.certificate.certificate_file);
  }

  /// The name of the status that one check ends in.
  std::string Check() {
    // Both callbacks write to one list, so a check that reported through both, or twice, would be
    // caught by the count below.
    std::vector<std::string> outcomes;
    proxy.CheckServerListInfo([&](ClientDownloadStatus status) { outcomes.emplace_back(ToString(status)); },
                              [&](ServerStatus status) { outcomes.emplace_back(ToString(status)); });
    EXPECT_TRUE(RunUntil([&] { return !outcomes.empty(); }));
    // Two further frames give a second report the time to arrive before the count is checked.
    RunFrames(2);
    EXPECT_EQ(outcomes.size(), 1);
    return outcomes.empty() ? "" : outcomes.front();
  }

  // The index files are empty because the check goes by their presence: with matching versions,
  // empty files are enough for "None". A failed ASSERT leaves just this function, not the calling
  // test.
  static void HaveLocally(const AssetVersion& version, const std::vector<const char*>& indices) {
    ASSERT_TRUE(Engine().FileManager().WriteLocalAssetVersion(std::make_shared<AssetVersion>(version)));
    for (const char* index : indices) host::WriteFile(Writable(index), "");
  }

  services::LocalServices services{{.published_folder = folder / "published", .state_folder = folder / "state"}};
  VersionProxy proxy{*this};

 private:
  const host::Ref<DownLoadProcessPanel>& LoadPanel() const override { return no_load_panel; }
  // The leading :: is needed because the method has the same name as the class and hides it inside
  // this fixture. The references are members, as the methods return them by reference.
  const host::Ref<::VersionCheckPanel>& VersionCheckPanel() const override { return no_version_panel; }
  void DestroyVerisonPanel() override {}

  host::Ref<DownLoadProcessPanel> no_load_panel;
  host::Ref<::VersionCheckPanel> no_version_panel;
};

TEST_F(VersionProxyTest, TheLastOfSeveralServersIsNeverChosenAndSkippingTheUpdateIgnoresMaintenance) {
  ZephonEngine::EngineConfig::Instance().Skip_OTA = true;
  const services::ServerRecord closed = {{"IsHangUp", "true"}};
  // A lone server is chosen although it is the last; with more, the choice is among all but the
  // last, so three servers yield 1 or 2. Each is closed, and still the expected status is "None".
  const std::pair<std::vector<services::ServerRecord>, std::set<int>> cases[] = {
      {{Server("7", closed)}, {7}},
      {{Server("1", closed), Server("2", closed)}, {1}},
      {{Server("1", closed), Server("2", closed), Server("3", closed)}, {1, 2}},
  };
  for (const auto& [servers, choices] : cases) {
    services.server_list.SetServers(servers);
    std::set<int> chosen;
    // With an even choice between two servers, the odds that 40 checks miss one of them are about
    // two in a trillion.
    for (int check = 0; check < 40; ++check) {
      EXPECT_EQ(Check(), "None");
      chosen.insert(proxy.GetServerInfo()->ServerId);
    }
    EXPECT_EQ(chosen, choices) << servers.size() << " servers";
  }
  EXPECT_FALSE(proxy.GetAssetVersion());
}

TEST_F(VersionProxyTest, OnlyTheExactTextsAndAHigherVersionStopTheStart) {
  // A fresh device lacks every index, so whatever passes the check needs everything.
  const std::pair<services::ServerRecord, const char*> cases[] = {
      {{{"IsHangUp", "true"}, {"ForcedUpdateVersion", "2.0"}}, "MaintenanceStatus"},
      {{{"IsHangUp", "True"}}, "NeedDownloadAll"},
      {{{"IsHangUp", "1"}}, "NeedDownloadAll"},
      {{{"ForcedUpdateVersion", "1.11.0"}}, "NeedDownloadAll"},
      {{{"ForcedUpdateVersion", "1.11"}}, "NeedDownloadAll"},
      {{{"ForcedUpdateVersion", "1.10.9.9"}}, "NeedDownloadAll"},
      {{{"ForcedUpdateVersion", "1.11.1"}}, "ForcedUpdateStatus"},
      {{{"ForcedUpdateVersion", "1.11.0.1"}}, "ForcedUpdateStatus"},
      {{{"ForcedUpdateVersion", "1.12"}, {"IsSoftForce", "True"}}, "ForcedUpdateStatus"},
      {{{"ForcedUpdateVersion", "1.12"}, {"IsSoftForce", "true"}}, "SoftForceUpdateStatus"},
      {{{"ForcedUpdateVersion", "soon"}}, "ReconnectStatus"},
      {{{"ServerID", "0"}}, "IPNotFitStatus"},
  };
  for (const auto& [changes, outcome] : cases) {
    services.server_list.SetServers({Server("5", changes)});
    EXPECT_EQ(Check(), outcome) << changes.begin()->first << " " << changes.begin()->second;
  }
}

TEST_F(VersionProxyTest, TheAssetCheckAsksForWhatDiffersOrIsMissingAndRecordsTheServersVersion) {
  services.server_list.SetServers({Server("5")});
  const AssetVersion current("F", "L", "loc", "cfg");
  // The index names carry the digests F and L of the server's record. A part needs a download if
  // its version differs, as Lua does in the second row, or if its index is absent though the
  // version matches, as in the third.
  const std::tuple<AssetVersion, std::vector<const char*>, const char*> cases[] = {
      {current, {"Version/FileIndex.F.bytes", "Version/LuaIndex.L.bytes"}, "None"},
      {{"F", "Old", "", ""}, {"Version/FileIndex.F.bytes"}, "NeedDownloadLua"},
      {current, {"Version/LuaIndex.L.bytes"}, "NeedDownloadFile"},
      {{"Old", "Old", "", ""}, {}, "NeedDownloadAll"},
  };
  for (const auto& [local, indices, outcome] : cases) {
    // Indices left by the row before would otherwise count as present. This must precede
    // HaveLocally, which writes the new ones into the same folder.
    std::filesystem::remove_all(Writable("Version"));
    HaveLocally(local, indices);
    ClearLog();
    EXPECT_EQ(Check(), outcome);
    // The proxy's own record is the local version, so it reads "Old" in the rows where the server
    // has L.
    EXPECT_EQ(proxy.GetAssetVersion()->LuaVersion(), local.LuaVersion());
  }
  EXPECT_THAT(Logged(), testing::Contains("Local FileVersion is Old"));

  // Both versions match here, so the absent Lua index is the sole reason for a download.
  std::filesystem::remove_all(Writable("Version"));
  HaveLocally(current, {"Version/FileIndex.F.bytes"});
  ClearLog();
  EXPECT_EQ(Check(), "NeedDownloadLua");
  EXPECT_THAT(Logged(), testing::Contains("[VersionProxy]luaIndex file is missing, need download"));
  const AssetVersion& recorded = *Engine().DynamicAssetVersion();
  EXPECT_THAT(std::vector({recorded.FileVersion(), recorded.LuaVersion()}), ElementsAre("F", "L"));
}

}  // namespace
