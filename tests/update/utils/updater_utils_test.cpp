/*
 * Tests version numbers, MD5 hashing, resumed downloads and announcements, the last two against a
 * local HTTP server. The fixture serves one body at /pack.zip; a test then leaves a partial or
 * wrong file in place or changes how the server answers, runs the download, and compares the file
 * on disk, the Range header or the number of requests. TakeRequests empties the record, so a later
 * count starts from nothing.
 */
#include <filesystem>
#include <sstream>

#include "host/base/files.h"
#include "support/package_server.h"
#include "support/world_test.h"
#include "update/packages/announcement_getter.h"
#include "update/utils/assets_version.h"
#include "update/utils/download_item.h"
#include "update/utils/md5_creater.h"

namespace {

using namespace com::quorra::utils;
using host::ReadFile;
using host::WriteFile;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Kind = services::Fault::Kind;

TEST(AssetsVersionTest, ParsesAndOrders) {
  // Each part has three decimal digits of room: 1 * 1000000 + 2 * 1000 + 3. A part of 1000 would
  // spill into its neighbour.
  EXPECT_EQ(AssetsVersion::create("1.2.3").getNum(), 1'002'003u);
  EXPECT_EQ(AssetsVersion::numToVersionString(5'010'000), "5.10.0");
  for (const char* text : {"1.1000.0", "1.2", "1.2.3.4"}) {
    EXPECT_THAT([&] { AssetsVersion::create(text); }, ThrowsMessage<std::invalid_argument>(HasSubstr("not correct")));
  }
  // The last text starts with 2 to the power of 32, which would become 0 if cut to 32 bits.
  for (const char* text : {"a.2.3", "1..3", "-1.0.0", "4294967296.0.0"}) {
    EXPECT_THROW(AssetsVersion::create(text), std::invalid_argument) << text;
  }
  EXPECT_THAT([] { AssetsVersion(1, 1000, 1000); }, ThrowsMessage<std::invalid_argument>(HasSubstr("@v2")));
}

TEST(MD5CreaterTest, HashesTheRestOfAStream) {
  std::istringstream stream("-abc");
  // Takes the dash, so that the hash starts at the current position and covers only abc.
  stream.get();
  EXPECT_EQ(MD5Creater::Md5Hash(stream), "900150983cd24fb0d6963f7d28e17f72");
}

class ResumingTest : public test::WorldTest {
 protected:
  ResumingTest() {
    // The running numbers make 88890 bytes, in which a piece joined at the wrong offset shows.
    for (int i = 0; i < 20000; ++i) body += std::to_string(i);
    files.Serve("/pack.zip", body);
  }

  // Declared first, because files and url are made from it.
  services::HttpServer server;
  test::PackageServer files{server};
  std::string body;
  const std::string url = server.Url() + "pack.zip";
  const std::string target = folder / "out/pack.zip";
};

TEST_F(ResumingTest, AnItemGoesOnAfterAStopAndACutAndReplacesTheOldFile) {
  WriteFile(target, "old");
  HttpDownloadItem item(url, folder / "out");
  int finishes = 0;
  const auto finish = [&] { ++finishes; };
  // Stopping from the progress callback leaves a part in pack.temp, whose size is where the next
  // start's range begins. The old target stays until a download is complete.
  item.StartDownload([&](float) { item.StopDownload(); }, finish);
  const std::size_t kept = ReadFile(folder / "out/pack.temp").size();
  EXPECT_EQ(item.GetCurrentLength(), std::ssize(ReadFile(folder / "out/pack.temp")));

  server.Inject({.kind = Kind::CutBody, .times = 1});
  item.StartDownload(nullptr, finish);
  EXPECT_EQ(server.TakeRequests().back().Header("Range"), fmt::format("bytes={}-", kept));
  EXPECT_EQ(CountLogged("Download interrupt"), 2);
  EXPECT_EQ(ReadFile(target), "old");

  item.StartDownload(nullptr, finish);
  EXPECT_TRUE(ReadFile(target) == body);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(item.GetProcess(), 1);
}

TEST_F(ResumingTest, ADownloaderEndsWithTheRightBytesWhateverWasThere) {
  // A file that is already complete costs one request. The first report is the size found, such as
  // 13 for the text "ignored range", and the last is the full size.
  const std::tuple<std::string, bool, std::size_t> cases[] = {
      {body.substr(0, 100), false, 2}, {"ignored range", true, 2}, {body + "too long", false, 3}, {body, false, 1}};
  for (const auto& [present, ignoresRange, requests] : cases) {
    WriteFile(target, present);
    server.ClearFaults();
    if (ignoresRange) server.Inject({.kind = Kind::IgnoreRange});
    std::vector<std::int64_t> reports;
    const auto report = [&](std::int64_t size) { reports.push_back(size); };
    ASSERT_TRUE(FileDownloader().download(target, url, nullptr, report, false));
    EXPECT_TRUE(ReadFile(target) == body) << present.size();
    EXPECT_EQ(reports.front(), std::ssize(present));
    EXPECT_EQ(reports.back(), std::ssize(body));
    EXPECT_EQ(server.TakeRequests().size(), requests);
  }
}

TEST_F(ResumingTest, AnAnswerWithoutALengthIsReadToItsEnd) {
  server.Route("/pack.zip", [this](const services::Request&) {
    return services::Response{.body = body, .headers = {{"Transfer-Encoding", "chunked"}}};
  });
  FileDownloader downloader;
  ASSERT_TRUE(downloader.download(target, url));
  EXPECT_EQ(downloader.fileFullSize(), 0);
  EXPECT_TRUE(ReadFile(target) == body);

  WriteFile(target, "old");
  HttpDownloadItem(url, folder / "out").StartDownload(nullptr, nullptr);
  EXPECT_TRUE(ReadFile(target) == body);
}

TEST_F(ResumingTest, AnOffsetMayLieBeyondFourGigabytes) {
  // The offset is taken from the size of pack.temp. In 32 bits, 5000000000 would wrap to
  // 705032704.
  WriteFile(folder / "out/pack.temp", "");
  std::filesystem::resize_file(folder / "out/pack.temp", 5'000'000'000);  // Sparse: it takes no space.
  HttpDownloadItem(url, folder / "out").StartDownload(nullptr, nullptr);
  EXPECT_EQ(server.TakeRequests().at(0).Header("Range"), "bytes=5000000000-");
}

TEST_F(ResumingTest, AnnouncementsAreFetchedOnlyWhenChangedAndOutliveAFailedFetch) {
  const auto publish = [&](const std::string& list) {
    files.Serve("/notify", list);
    files.Serve("/notifyMD5", MD5Creater::Md5Hash(list));
  };
  const auto load = [&] {
    // Cleared first, so that a true afterwards comes from this load.
    AnnouncementGetter::SetFirstShowAnnouncement(false);
    std::string result;
    AnnouncementGetter::load(server.Url() + "notify", [&](bool current) { result = current ? "current" : "failed"; });
    return fmt::format("{} {} {}", result, AnnouncementGetter::firstShowAnnouncement(),
                       AnnouncementGetter::announcementData().value().at(0).id);
  };
  EXPECT_FALSE(AnnouncementGetter::announcementData());
  publish(R"([{"id": 1, "title": "Fair", "tag": null}])");
  EXPECT_EQ(load(), "current true 1");
  EXPECT_EQ(load(), "current false 1");

  publish("not a list");
  // The new digest calls for a fetch, which now fails, so the announcement with id 1 stays.
  server.Route("/notify", [](const services::Request&) { return services::Response{.status = 500}; });
  EXPECT_EQ(load(), "failed false 1");
  publish("not a list");
  // A fetched text that is not a list still counts as current, and its first entry has id -1.
  EXPECT_EQ(load(), "current true -1");
}

}  // namespace
