/*
 * Drives the config hot fix from Lua, as the game's scripts do, against a local HTTP server that
 * answers with one fixed script. A download checks the body against the digest asked for, writes
 * the config table and the version module, and then calls back; the Lua global outcome carries
 * that result to the waiting C++ side. Creating the singleton also starts writing default files,
 * so the tests wait on log lines, files or outcome before they read the disk. The failure count
 * lives in the singleton and carries over from one request to the next.
 */
#include "engine/files/file_util.h"
#include "host/base/files.h"
#include "host/base/text.h"
#include "host/io/http_client.h"
#include "localization/service/localization_system.h"
#include "services/http_server.h"
#include "support/engine_test.h"
#include "update/hot_fix/meta_expandition_system.h"

namespace ZephonEngine {
namespace {

using host::ReadFile;
using testing::HasSubstr;
using Kind = services::Fault::Kind;

constexpr const char* kDefault = "local config={\n};\nreturn config;";
constexpr const char* kDifference = "return {speed = 2}";

class HotFixTest : public test::EngineTest {
 protected:
  // Each callback appends to outcome instead of setting it, so a second call would spoil the
  // expected text. The Lua function touches Instance only when it is called, which leaves the
  // singleton unmade until a test asks for it.
  HotFixTest() {
    Serve(server);
    Lua("function Download(url, md5) MetaExpanditionSystem.Instance:DownloadConfigDifferenceFile(url, 'BASE', md5,"
        "  function(version) outcome = outcome .. 'finished ' .. version end,"
        "  function() outcome = outcome .. 'failed' end) end");
  }

  static void Serve(services::HttpServer& server) {
    server.Route("/", [](const services::Request&) { return services::Response{.body = kDifference}; });
  }

  // The arguments land in single-quoted Lua strings, so they must not hold a quote, a backslash or
  // a line break. Clearing outcome first keeps Outcome from returning the previous result.
  void StartDownload(const std::string& url, const std::string& md5) {
    Lua(fmt::format("outcome = '' Download('{}', '{}')", url, md5));
  }

  // If nothing comes in time, the expectation fails and the empty string is returned.
  std::string Outcome() {
    EXPECT_TRUE(RunUntil([&] { return Lua<bool>("return outcome ~= ''"); }));
    return Lua<std::string>("return outcome");
  }

  std::string Download(const std::string& url, const std::string& md5) {
    StartDownload(url, md5);
    return Outcome();
  }

  // The count runs from the start of the test and must be met exactly, so each call has to include
  // the writes waited for earlier.
  bool DefaultsWritten(int count) {
    return RunUntil([&] { return CountLogged("WriteDefaultDiff writeConfigLuaHandler") == count; });
  }

  /// As a script that loads the version module sees it.
  std::string RecordedVersion() { return Lua<host::ScriptTable>(ReadFile(version_file)).Get<std::string>("version"); }

  services::HttpServer server;
  // The digest of the body that the server sends, so a download asking for it passes the check
  // even over plain HTTP.
  const std::string digest = host::ToLower(FileUtil::GetMD5OfBytes(kDifference));
  const std::string table_file = Writable("Lua/Config.lua.bytes");
  const std::string version_file = Writable("Lua/configDiffVersion.lua.bytes");
};

TEST_F(HotFixTest, TheFirstUseWritesTheDefaults) {
  Engine().SetDynamicAssetVersion(std::make_shared<AssetVersion>("", "", "", "C"));
  EXPECT_EQ(Lua<std::string>("return MetaExpanditionSystem.Instance:GetMetaConfigVersion()"), "C");
  // Nothing asked for a write: making the singleton is enough. The files appear later, so both are
  // waited for.
  ASSERT_TRUE(RunUntil([&] { return host::FileExists(table_file) && host::FileExists(version_file); }));
  EXPECT_EQ(ReadFile(table_file), kDefault);
  EXPECT_EQ(ReadFile(version_file),
            "local configDiffVersion={\n    [\"version\"] = \"\",\n};\nreturn configDiffVersion;");
}

TEST_F(HotFixTest, ADownloadOutlastsItsSingletonAndNoDefaultThatRacesItWins) {
  StartDownload(server.Url(), digest);
  // Three default writes are under way around the download: one from the instance that
  // StartDownload makes, this one, and one from the instance made after Destroy. None of them may
  // replace the downloaded table.
  MetaExpanditionSystem::Instance().WriteDefaultDiff(table_file);
  MetaExpanditionSystem::Destroy();
  MetaExpanditionSystem::Instance();
  EXPECT_EQ(Outcome(), "finished " + digest);
  ASSERT_TRUE(DefaultsWritten(3));
  EXPECT_EQ(ReadFile(table_file), kDifference);
  EXPECT_EQ(RecordedVersion(), digest);
  EXPECT_EQ(server.TakeRequests().at(0).path, "/ConfigDiff/DiffVersion/BASE/" + digest + "/Config.lua.bytes");

  // Once the download is over, a newly asked default does replace the table; the protection covers
  // just the writes that race with it.
  MetaExpanditionSystem::Instance().WriteDefaultDiff(table_file);
  ASSERT_TRUE(DefaultsWritten(4));
  EXPECT_EQ(ReadFile(table_file), kDefault);
}

TEST_F(HotFixTest, ADigestFromTheScriptsReachesTheServerWholeAsOneName) {
  // Left unescaped, the # or the ? would end the path early and the % could be read as an escape.
  // The download fails because the name is not the body's digest, but the request still shows the
  // path.
  const std::string odd = "v#2 50%41?a&b=c+d";
  EXPECT_EQ(Download(server.Url(), odd), "failed");
  EXPECT_EQ(server.TakeRequests().at(0).path, "/ConfigDiff/DiffVersion/BASE/" + odd + "/Config.lua.bytes");
}

TEST_F(HotFixTest, OnlyValidatedHttpsExcusesAFileFromMatchingItsDigest) {
  // A wrong digest and an empty one both fail over plain HTTP, and the defaults stay in place with
  // an empty version.
  for (const char* md5 : {"0123456789ABCDEF0123456789ABCDEF", ""}) {
    EXPECT_EQ(Download(server.Url(), md5), "failed");
    EXPECT_EQ(ReadFile(table_file), kDefault);
    EXPECT_EQ(RecordedVersion(), "");
  }

  const auto certificate = services::Certificate::In(folder / "tls");
  services::HttpServer secure(certificate);
  Serve(secure);
  // The client has to trust the new certificate before the download, since validation is what lets
  // "label", which is no digest, be accepted and recorded.
  host::HttpClient::SetExtraCaFile(certificate.certificate_file);
  EXPECT_EQ(Download(secure.Url(), "label"), "finished label");
  EXPECT_EQ(ReadFile(table_file), kDifference);
}

/// A data member as scripts see it: a condition on its `value` at first, then what it reads as once `assigned` has been
/// written to it, and a value whose writing is an error. Without `assigned`, scripts may only read it.
struct ScriptMember {
  // A Lua expression: a class name, or one of the globals fix and texts that the test sets up. The
  // other members are Lua source as well, hence the quotes within quotes.
  const char* owner;
  const char* name;
  const char* reads;
  const char* assigned = nullptr;
  const char* rejected = nullptr;
};

TEST_F(HotFixTest, ScriptsReachEveryDataMemberOfBothHotFixes) {
  constexpr ScriptMember kMembers[] = {
      {"MetaExpanditionSystem", "MaxDownloadCount", "value == 5"},
      {"MetaExpanditionSystem", "_instance", "value == fix"},
      {"fix", "limitedDownloadCount", "value == 0", "3", "'three'"},
      {"fix", "defaultContent", "value == content and value.a == 1", "other", "5"},
      {"LocalizationSystem", "MaxDownloadCount", "value == 5"},
      {"texts", "limitedDownloadCount", "value == 0", "5", "{}"},
      {"texts", "LocalizationMD5", "value == nil", "'ABC'", "{}"},
  };
  // This has to come before the script below, whose use of Instance makes the singleton.
  EXPECT_TRUE(Lua<bool>("return MetaExpanditionSystem._instance == nil"));
  Lua(R"(fix = MetaExpanditionSystem.Instance
         content, other = {a = 1}, {b = 2}
         fix:InitDefaultContent(content)
         texts = LocalizationSystem.Instance)");

  for (const ScriptMember& member : kMembers) {
    const std::string path = fmt::format("{}.{}", member.owner, member.name);
    SCOPED_TRACE(path);
    EXPECT_TRUE(Lua<bool>(fmt::format("local value = {} return {}", path, member.reads)));
    if (!member.assigned) {
      EXPECT_THAT(LuaError(fmt::format("{0} = {0}", path)), HasSubstr("that can be set"));
      continue;
    }
    Lua(fmt::format("{} = {}", path, member.assigned));
    // For tables, == in Lua compares identity, so defaultContent must give back the very table
    // that was stored.
    EXPECT_TRUE(Lua<bool>(fmt::format("return {} == {}", path, member.assigned)));
    EXPECT_THAT(LuaError(fmt::format("{} = {}", path, member.rejected)), HasSubstr(member.name));
    // The refused value must leave the earlier one in place.
    EXPECT_TRUE(Lua<bool>(fmt::format("return {} == {}", path, member.assigned)));
  }

  Lua("MetaExpanditionSystem.Destroy()");
  EXPECT_TRUE(Lua<bool>("return MetaExpanditionSystem._instance == nil"));
}

TEST_F(HotFixTest, FailuresCountAcrossRequestsUntilItGivesUp) {
  // The requests that one download makes before it counts as a failure.
  constexpr int kAttempts = 6;
  // Twelve errors use up two downloads of six requests each; the third succeeds and leaves the
  // count at 2.
  server.Inject({.kind = Kind::ErrorStatus, .times = 2 * kAttempts});
  EXPECT_EQ(Download(server.Url(), digest), "finished " + digest);
  EXPECT_EQ(Lua<int>("return MetaExpanditionSystem.Instance.limitedDownloadCount"), 2);

  server.Inject({.kind = Kind::ErrorStatus});
  // The count starts at 2, so failures 3, 4, 5 and 6 make four downloads before it is over 5.
  // Giving up sets it back to 0, so the next request takes six downloads.
  for (const std::size_t downloads : {4, 6}) {
    server.TakeRequests();
    EXPECT_EQ(Download(server.Url(), digest), "failed");
    EXPECT_EQ(server.TakeRequests().size(), downloads * kAttempts);
  }
  EXPECT_EQ(CountLogged("DownloadConfigDifferenceFile Failed count over 5!"), 2);

  // A count that a script sets is the one that the next failure adds to, however large.
  server.TakeRequests();
  // From 5, one failure gives 6 and ends the request. From the largest int, one more must not wrap
  // to a negative count, which would keep it trying.
  for (const char* count : {"5", "2147483647"}) {
    Lua(fmt::format("MetaExpanditionSystem.Instance.limitedDownloadCount = {}", count));
    EXPECT_EQ(Download(server.Url(), digest), "failed");
    EXPECT_EQ(server.TakeRequests().size(), kAttempts);
    EXPECT_EQ(Lua<int>("return MetaExpanditionSystem.Instance.limitedDownloadCount"), 0);
  }
}

TEST_F(HotFixTest, ADownloadWhoseVersionCannotBeRecordedHasFailed) {
  // This makes a folder, with a file in it, at the temporary name of the version file, so the
  // version cannot be written through that name.
  host::WriteFile(version_file + ".tmp/in the way", "");
  EXPECT_EQ(Download(server.Url(), digest), "failed");
}

TEST_F(HotFixTest, VersionsAreWrittenInTheOrderAskedAndCannotBecomeCode) {
  // The length is given because the text holds a zero byte, and the literal is split so that \0
  // and 1 are not read as one octal escape. Unescaped, its first quote would end the version
  // string and error would run on loading.
  const std::string hostile(
      "\"..error('ran')..\"\\\n\r\0"
      "1",
      23);
  SetGlobal("hostile", hostile);
  // The lengths fall from 29000 to 1000 and the hostile text has 23 bytes, so writes running side
  // by side would tend to finish in the wrong order and leave a longer version behind.
  Lua(R"(local fix = MetaExpanditionSystem.Instance
         written = 0
         local function Count() written = written + 1 end
         for i = 1, 29 do fix:WriteDiffVersion(string.rep("x", 30000 - 1000 * i), Count) end
         fix:WriteDiffVersion(hostile, Count))");
  ASSERT_TRUE(RunUntil([&] { return Lua<int>("return written") == 30; }));
  EXPECT_EQ(RecordedVersion(), hostile);
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace ZephonEngine
