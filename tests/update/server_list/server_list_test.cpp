/*
 * Tests how server list JSON becomes items, how the request URL is signed, and how a request made
 * in Lua travels through a local service and back. Record and Answer build the JSON, which the
 * parse tests hand straight to ParseJson. The second fixture publishes a release and points
 * BuildSettings at the local service before a test sends anything. Its callbacks set a Lua global,
 * so a test runs frames until that global changes.
 */
#include "engine/config/web_timeouts.h"
#include "host/base/files.h"
#include "host/base/json.h"
#include "host/io/http_client.h"
#include "services/local_services.h"
#include "support/world_test.h"
#include "update/server_list/server_list_util.h"

namespace {

using host::Value;
using Kind = services::Fault::Kind;

/// A complete record with these fields laid over it.
Value Record(Value::Map changes = {}) {
  Value::Map record = {{"ServerID", "7"},
                       {"AssetIndexMd5", "a:F1|F2:more"},
                       {"AssetIndexSize", "a:10"},
                       {"LuaIndexMd5", "l:L64|L32"},
                       {"LuaIndexSize", "l:64|32"}};
  for (const char* key : {"ServerName", "ServerIP", "ServerIP_CDN", "ReleaseView", "IsHangUp", "ForcedUpdateVersion",
                          "IsSoftForce", "HangupStartTimePoint", "HangupFinishedTimePoint"}) {
    record.emplace_back(key, key);
  }
  // The changes are appended and replace nothing, so a name may stand twice, and the tests rely on
  // the later entry counting.
  record.insert(record.end(), changes.begin(), changes.end());
  return record;
}

std::string Answer(Value::List servers, Value status = 200) {
  return host::ToJson(Value::Map{{"status", status}, {"data", Value::Map{{"servers", servers}}}});
}

using ServerListParseTest = test::WorldTest;

TEST_F(ServerListParseTest, KeepsTheUsableRecords) {
  Value::Map incomplete = Record().AsMap();
  incomplete.pop_back();
  // The number, the zero ServerID and the record without its last field are skipped; the other two
  // keep their order.
  const auto servers = ServerListUtil::ParseJson(
      Answer({5, Record({{"ServerID", "0"}}), incomplete, Record(),
              Record({{"IsHangUp", true}, {"ServerName", Value()}, {"LuaIndexMd5", "l:L"}})}));
  ASSERT_TRUE(servers);
  ASSERT_EQ(servers->Count(), 2);
  const auto& [first, second] = std::pair(servers->items[0], servers->items[1]);
  EXPECT_EQ(first->ServerId, 7);
  EXPECT_EQ(first->CDNServerIp, "ServerIP_CDN");
  // The value lies between the first and second colon: a:F1|F2:more gives F1|F2. The Lua fields
  // keep only what stands before the bar, L64 and 64.
  EXPECT_EQ(first->AssetIndexMd5 + " " + first->LuaIndexMd5 + " " + first->LuaIndexSize, "F1|F2 L64 64");
  // With no bar in this record's LuaIndexMd5, the size is not split either.
  EXPECT_EQ(second->LuaIndexSize, "64|32");
  EXPECT_FALSE(second->IsHangUp || second->ServerName);
}

TEST_F(ServerListParseTest, AnAnswerThatCannotBeReadHoldsNoServer) {
  // Unlike an incomplete record, a field of the wrong type or form fails the whole answer, even
  // after a good record. The status must be the number 200, and 99999999999 does not fit in 32
  // bits.
  for (const std::string& answer :
       {std::string("<html>"), std::string("[]"), std::string(R"({"status":200,"data":{}})"), Answer({}),
        Answer({Record()}, 500), Answer({Record()}, "200"), Answer({Record(), Record({{"ServerID", 7}})}),
        Answer({Record({{"ServerID", "99999999999"}})}), Answer({Record({{"AssetIndexMd5", "no label"}})}),
        Answer({Record({{"LuaIndexSize", 5}})})}) {
    EXPECT_FALSE(ServerListUtil::ParseJson(answer)) << answer;
  }
}

class ServerListTest : public test::WorldTest {
 protected:
  ServerListTest() {
    // The services member exists before this body runs, so the release is written first and
    // Publish follows to pick it up.
    host::WriteFile(folder / "published/release.json",
                    R"({"AssetIndexMd5": "F", "AssetIndexSize": "1", "LuaIndexMd5": "L", "LuaIndexSize": "2"})");
    services.Publish();
    BuildSettings::Current().server_list_host = services.api.Host();
    BuildSettings::Current().app_id = services.options.app_id;
    host::HttpClient::SetExtraCaFile(services.certificate.certificate_file);
  }

  /// The callbacks that one request ends in.
  std::string Ask() {
    // The success handler raises an error after noting its result. If that error led to the
    // failure handler, the outcome would be longer than L.
    Lua(R"(local s = ServerListUtil
           outcome = ""
           s.GetServerList(s.APP_ID, s.ACCOUNT, s.CHANNEL, s.PLATFORM,
             function(list) outcome = outcome .. list:Get(0).LuaIndexMd5; error("the handler's own") end,
             function(answered) outcome = outcome .. tostring(answered) end))");
    EXPECT_TRUE(RunUntil([&] { return Lua<bool>("return outcome ~= ''"); }));
    // Two more frames give a second callback time to arrive and lengthen the outcome.
    RunFrames(2);
    return Lua<std::string>("return outcome");
  }

  services::LocalServices services{{.published_folder = folder / "published", .state_folder = folder / "state"}};
};

TEST_F(ServerListTest, TheUrlIsSignedWithTheBuildsOwnId) {
  const std::string query = "account=me&appid=other&channel=c&platform=p&version=1.11.0&";
  // The key is the digest of "abc".
  BuildSettings::Current() = {.server_list_host = "host", .app_id = "abc"};
  // The hash covers the query with its last ampersand and then the key, which the URL leaves out.
  // The appid sent is other, yet the key comes from abc.
  EXPECT_EQ(ServerListUtil::GetUrl("other", "me", "c", "p"),
            "https://host/v1/serverlists?" + query +
                "sign=" + ServerListUtil::GetMd5Hash(query + "key=900150983cd24fb0d6963f7d28e17f72"));
}

TEST_F(ServerListTest, EveryRequestEndsInExactlyOneCallback) {
  EXPECT_EQ(Ask(), "L");
  const auto servers = ServerListUtil::AllServers();
  ASSERT_TRUE(servers);

  const std::pair<services::Fault, const char*> cases[] = {
      {{.kind = Kind::WrongBody}, "true"},
      {{.kind = Kind::CutBody}, "false"},
      {{.kind = Kind::ErrorStatus, .status = 503}, "false"},
      {{.kind = Kind::ErrorStatus, .status = 204}, "false"},
      {{.kind = Kind::Stall}, "false"},
  };
  for (const auto& [fault, outcome] : cases) {
    // Shortened only for the stall, which comes last, so that no other case runs under the 50 ms
    // limit.
    if (fault.kind == Kind::Stall) ZephonEngine::WebTimeouts::Current().response = std::chrono::milliseconds(50);
    services.api.Inject(fault);
    EXPECT_EQ(Ask(), outcome) << static_cast<int>(fault.kind);
    services.api.ClearFaults();
  }
  EXPECT_EQ(ServerListUtil::AllServers(), servers);
}

TEST_F(ServerListTest, AWrongSignatureOrAnUntrustedServiceFails) {
  BuildSettings::Current().app_id = "000000000000";
  EXPECT_EQ(Ask(), "false");
  EXPECT_GT(CountLogged("status 403"), 0);

  BuildSettings::Current().app_id = services.options.app_id;
  host::HttpClient::SetExtraCaFile(services::Certificate::In(folder / "other").certificate_file);
  EXPECT_EQ(Ask(), "false");
  // Only the wrongly signed request reached the service; with the other certificate the attempt
  // failed before a request was received.
  EXPECT_EQ(services.api.TakeRequests().size(), 1);
}

TEST_F(ServerListTest, ScriptsRefreshAndEditTheListInPlace) {
  services.api.Route(services::ServerListService::kPath, [](const services::Request&) {
    return services::Response{.body = Answer({Record({{"ServerID", "3"}}), Record({{"ServerID", "1"}}), Record()})};
  });
  Lua("ServerListUtil.RefreshServerList(function(...) arguments = select('#', ...) end, nil)");
  ASSERT_TRUE(RunUntil([&] { return Lua<bool>("return arguments == 0"); }));

  // A comparison that gives -1 for every pair is inconsistent, and the sort must survive it. The
  // next sort gives 1, 3, 7, and index 3 is past the end. Removing 3 leaves 1 and 7; adding it
  // again puts it last.
  Lua(R"(local list = ServerListUtil.GetAllServers()
         list:Sort(function() return -1 end)
         list:Sort(function(a, b) return a.ServerId - b.ServerId end)
         assert(list:Get(0).ServerId == 1 and list:Get(0).ReleaseCode == nil and not pcall(list.Get, list, 3))
         ServerListUtil.SelectedServer = list:Find(function(s) return s.ServerId == 3 end)
         assert(list:Remove(ServerListUtil.SelectedServer) and ServerListUtil.AllServers.Count == 2)
         list:Add(ServerListUtil.SelectedServer))");
  CloseScripts();
  EXPECT_EQ(ServerListUtil::SelectedServer()->ServerId, 3);
  EXPECT_EQ(ServerListUtil::AllServers()->items.back(), ServerListUtil::SelectedServer());
}

}  // namespace
