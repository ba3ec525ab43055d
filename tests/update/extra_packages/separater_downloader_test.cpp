#include "update/extra_packages/separater_downloader.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/base/json.h"
#include "support/package_server.h"
#include "support/resource_test.h"
#include "update/folders/path_tools.h"
#include "update/utils/md5_creater.h"

namespace {

using host::ToJson;
using host::Value;

class ExtraPackagesTest : public test::ResourceTest {
 protected:
  /// The first package holds the one bundle that the app lacks.
  ExtraPackagesTest() {
    Start({{"Extra/Hero.prefab", R"({"name": "Hero"})"}});
    const std::string bundle = PackagedBundle("Extra.bundle");
    const std::string name = Resources().GetRealAssetFileName("Extra.bundle");
    archives = {{"spg_1", test::Zip({{"StreamingAssets/Android/" + name, host::ReadFile(bundle)}})},
                {"spg_10", test::Zip({{"StreamingAssets/more.txt", "more"}})}};
    std::filesystem::remove(bundle);
    host::WriteFile(host::Environment::Current().BuiltInFolder() + "/Config/PkgCfg/spgcfg.json", Config("1.0.0"));
    Lua("spg = SeparaterDownloader.Instance; spg.UseSepPakage = true");
  }

  std::string Config(const std::string& version, Value::Map more = {}) const {
    Value::List names;
    Value::Map digests;
    Value::Map sizes;
    for (const auto& [name, archive] : archives) {
      names.emplace_back(name);
      digests.emplace_back(name, com::quorra::utils::MD5Creater::Md5Hash(archive));
      sizes.emplace_back(name, "5");
    }
    Value::Map config{{"version", version},        {"url", server.Url()},        {"resUrl", server.Url()},
                      {"fileList", ToJson(names)}, {"fileMd5", ToJson(digests)}, {"fileSize", ToJson(sizes)}};
    std::ranges::move(more, std::back_inserter(config));
    return ToJson(config);
  }

  bool Holds(const std::string& condition) { return Lua<bool>("return " + condition); }
  [[nodiscard]] bool Await(const std::string& condition) {
    return RunUntil([&] { return Holds(condition); });
  }

  void FetchConfig(const std::string& version) {
    files.Serve("/spgcfg", Config(version));
    Lua("spg:StartDownloadCfg(false)");
    ASSERT_TRUE(Await("not spg:IsDownloadCfg()"));
  }

  /// Plays the transfer's part, and waits for what follows it.
  void Deliver(const std::string& name, const std::string& bytes) {
    files.Serve("/" + name, bytes);
    Lua("spg:StartDownloadNextStage()");
    HttpDownloadItem(server.Url() + name, PathTools::SeparatAssetsRoot()).StartDownload(nullptr, nullptr);
    Lua("spg:OnIOSDownloadCompleteHandler('1')");
    ASSERT_TRUE(Await("not spg:IsUnziping()"));
  }

  static bool Has(const std::string& name) { return host::FileExists(PathTools::SeparatAssetsRoot() + "/" + name); }

  services::HttpServer server;
  test::PackageServer files{server};
  std::map<std::string, std::string> archives;
};

TEST_F(ExtraPackagesTest, ScriptsTakeThemThroughFetchCheckAndUnzipAndABundleLoadsFromThem) {
  FetchConfig("1.0.0");
  Deliver("spg_1", "damaged");
  EXPECT_FALSE(Has("spg_1"));
  EXPECT_EQ(CountLogged("HttpDownloadForSpg == " + server.Url() + "spg_1"), 2);
  Lua("spg:OnIOSDownLoadProgressHandler('2500000')");
  EXPECT_TRUE(Holds("spg:GetCurrentStageDownloadProcess() == 40 and spg:GetTotalDownloadProcess() == 20"));

  Deliver("spg_1", archives["spg_1"]);
  EXPECT_TRUE(Holds("spg.unzipFinish and not spg.downloadFinish and spg:GetRemainderDownloadSize() == 5"));
  Deliver("spg_10", archives["spg_10"]);
  EXPECT_TRUE(Holds("spg.downloadFinish and spg:GetCurrentCompletedStage() == 2 and not spg.downloadPackageFail"));

  ASSERT_TRUE(Pool({"Extra/Hero.prefab"}));
  EXPECT_TRUE(Loader().GetGameObject("Extra/Hero.prefab"));
  // With every stage done there is no package for a late report to be about.
  Lua("spg:OnIOSDownLoadProgressHandler('1'); spg:OnIOSDownloadCompleteHandler('1')");
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(ExtraPackagesTest, OnlyANewerConfigurationDeletesEveryPackage) {
  FetchConfig("1.1.999");
  for (const auto& [name, archive] : archives) Deliver(name, archive);
  FetchConfig("1.1.999");
  EXPECT_EQ(CountLogged("DeleteAllSpgFilesAndFlag"), 0);
  // Fetched under a configuration that listed it.
  for (const char* marker : {"/spg_11_downloadFlag", "/spg_11_zipFlag"}) {
    host::WriteFile(PathTools::SeparatAssetsRoot() + marker, "");
  }
  FetchConfig("1.2.0");
  ASSERT_TRUE(Await("spg:GetCurrentCompletedStage() == 0"));
  EXPECT_FALSE(Has("spg_10_zipFlag") || Has("StreamingAssets/more.txt"));
  EXPECT_FALSE(Has("spg_11_downloadFlag") || Has("spg_11_zipFlag"));
  EXPECT_TRUE(Has("spgcfg"));
}

TEST_F(ExtraPackagesTest, AFailedUnzipOrTransferIsReportedAndMarksNothing) {
  archives["spg_1"] = "no archive";
  FetchConfig("1.0.0");
  Deliver("spg_1", "no archive");
  EXPECT_TRUE(Holds("spg.downloadPackageFail and not spg.unzipFinish"));
  EXPECT_FALSE(Has("spg_1_zipFlag"));

  Lua("spg:DeleteOldSpgFile()");
  ASSERT_TRUE(RunUntil([] { return !std::filesystem::exists(PathTools::SeparatAssetsRoot()); }));
  Lua("spg.downloadPackageFail = false; spg:StartDownloadNextStage(); spg:OnIOSDownloadCompleteHandler('true')");
  EXPECT_TRUE(Await("spg.downloadPackageFail"));
}

TEST_F(ExtraPackagesTest, ARetryOfTheConfigurationFetchTakesTheLatestChoiceOfQuality) {
  server.Route("/low/", [](const services::Request&) { return services::Response{.status = 404}; });
  files.Serve("/spgcfg", Config("1.0.0", {{"lowQualityResUrl", server.Url() + "low/"}}));
  Lua("spg:StartDownloadCfg(false)");
  ASSERT_TRUE(Await("spg.downloadCfgSuccess"));

  int lowQualityFetches = 0;
  const auto CountLowQualityFetches = [&] {
    for (const services::Request& request : server.TakeRequests()) lowQualityFetches += request.path == "/low/spgcfg";
    return lowQualityFetches;
  };
  Lua("spg.downloadCfgSuccess = false; spg:StartDownloadCfg(true)");
  ASSERT_TRUE(RunUntil([&] { return CountLowQualityFetches() > 0; }));
  Lua("spg:StartDownloadCfg(false)");
  lowQualityFetches = 0;
  // The attempt under way at the switch may still be a low-quality one; the one after it may not.
  ASSERT_TRUE(RunUntil([&] { return Holds("spg.downloadCfgSuccess") || CountLowQualityFetches() > 1; }));
  EXPECT_TRUE(Holds("spg.downloadCfgSuccess and not spg:IsDownloadCfg()"));
  EXPECT_LE(lowQualityFetches, 1);
}

TEST_F(ExtraPackagesTest, AnUnsafeConfigurationIsAFailedFetchWhoseRetriesEndWithTheComponent) {
  EXPECT_THROW(ParseSpgConfig(R"({"fileSize": "{\"../escape\": \"1\"}"})"), std::invalid_argument);
  archives["../escape"] = "";
  files.Serve("/spgcfg", Config("2.0.0"));
  Lua("spg:StartDownloadCfg(true)");
  ASSERT_TRUE(RunUntil([&] { return CountLogged("would lead outside") > 0; }));
  EXPECT_TRUE(Holds("spg:IsDownloadCfg() and not spg.downloadCfgSuccess and #spg.FileList == 2"));
  EXPECT_FALSE(Has("spgcfg"));

  SeparaterDownloader::Instance().DestroyNow();
  EXPECT_TRUE(Holds("SeparaterDownloader.Instance:IsAllSpgDownloadFinished()"));
  EXPECT_TRUE(Holds("SeparaterDownloader.Instance:GetTotalDownloadProcess() == 100"));
}

}  // namespace
