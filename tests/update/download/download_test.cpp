#include <filesystem>

#include "engine/config/web_timeouts.h"
#include "engine/files/file_util.h"
#include "host/base/files.h"
#include "host/base/text.h"
#include "host/io/http_client.h"
#include "services/http_server.h"
#include "support/engine_test.h"
#include "update/download/http_download_files_task.h"
#include "update/download/http_download_single_task.h"

namespace ZephonEngine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Kind = services::Fault::Kind;
using Status = host::WebExceptionStatus;

class DownloadTest : public test::EngineTest {
 protected:
  DownloadTest() {
    for (const char* name : {"a", "b", "c"}) host::WriteFile(folder / "published/" + name, Content(name));
    server.Route("/", services::ServeFolder(folder / "published"));
  }

  static constexpr int kSize = 50000;
  static std::string Content(std::string_view name) { return std::string(kSize, name.front()); }
  static std::string Digest(std::string_view name) { return FileUtil::GetMD5OfBytes(Content(name)); }

  static auto Single(const std::string& url, const std::string& md5) {
    return std::make_shared<HttpDownloadSingleTask>(url, Writable("new/file"), md5, kSize, "");
  }

  std::shared_ptr<HttpDownloadFilesTask> Batch(std::initializer_list<const char*> names) {
    const auto batch = std::make_shared<HttpDownloadFilesTask>(
        [this](const std::string& file, const std::string& md5) { reported.push_back(file + " " + md5); });
    for (const char* name : names) batch->AddFileInfo(server.Url() + name, Writable(name), Digest(name), kSize, "");
    return batch;
  }

  services::HttpServer server;
  std::vector<std::string> reported;
};

TEST_F(DownloadTest, EachFaultLeavesTheOldFileAndGivesItsStatus) {
  const auto certificate = services::Certificate::In(folder / "tls");
  services::HttpServer untrusted(certificate);
  untrusted.Route("/", services::ServeFolder(folder / "published"));
  const std::string closed_port = services::HttpServer().Url();
  const struct {
    std::optional<Kind> fault;
    std::string url, md5;
    Status status;
    const char* warning = "Http Download";
  } cases[] = {
      {Kind::ErrorStatus, server.Url(), Digest("a"), Status::ErrorStatus},
      {Kind::WrongBody, server.Url(), Digest("a"), Status::Success, "Check Md5"},
      {{}, server.Url(), host::ToLower(Digest("a")), Status::Success, "Check Md5"},
      {Kind::CutBody, server.Url(), "", Status::ConnectionClosed},
      {Kind::Stall, server.Url(), "", Status::Timeout},
      {Kind::StallInBody, server.Url(), "", Status::Timeout},
      {{}, untrusted.Url(), "", Status::UntrustedCertificate},
      {{}, closed_port, "", Status::ConnectFailure},
  };
  host::WriteFile(Writable("new/file"), "old");
  for (const auto& [fault, url, md5, status, warning] : cases) {
    SCOPED_TRACE(fmt::format("status {}, {}", static_cast<int>(status), warning));
    WebTimeouts::Current() = {fault == Kind::Stall ? 20ms : 60000ms, fault == Kind::StallInBody ? 20ms : 60000ms};
    server.ClearFaults();
    if (fault) server.Inject({.kind = *fault});
    ClearLog();

    const auto task = Single(url + "a", md5);
    ASSERT_TRUE(Complete(task));
    EXPECT_FALSE(task->Success());
    EXPECT_EQ(task->TaskWebExceptionStatus(), status);
    EXPECT_EQ(task->Error(), "Failed UnKnown Download " + Writable("new/file") + " at " + url + "a");
    EXPECT_EQ(CountLogged(warning), 6);
    EXPECT_EQ(host::ReadFile(Writable("new/file")), "old");
  }

  host::HttpClient::SetExtraCaFile(certificate.certificate_file);
  ASSERT_TRUE(Complete(Single(untrusted.Url() + "a", Digest("a"))));
  EXPECT_EQ(host::ReadFile(Writable("new/file")), Content("a"));
}

TEST_F(DownloadTest, TheSixthAttemptMaySucceed) {
  EngineConfig::Instance().Web_GZip = true;
  server.Inject({.kind = Kind::CutBody, .times = 5});
  const auto task = Single(server.Url() + "a", Digest("a"));
  int finished = 0;
  task->FinishedEvent.Add([&](host::Object*) { ++finished; });
  ASSERT_TRUE(Complete(task));

  EXPECT_TRUE(task->Success());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(task->Error(), "");
  EXPECT_EQ(task->Process(), 1);
  EXPECT_EQ(host::ReadFile(Writable("new/file")), Content("a"));
  EXPECT_FALSE(host::FileExists(Writable("new/file.tmp")));
  EXPECT_EQ(server.TakeRequests().back().Header("Accept-Encoding"), "gzip, deflate");
}

TEST_F(DownloadTest, WithoutItsFolderNothingIsRequested) {
  host::WriteFile(Writable("new"), "a file in the folder's place");
  const auto task = Single(server.Url() + "a", "");
  ASSERT_TRUE(Complete(task));
  EXPECT_EQ(task->Error(), "Can Not Create Directory For " + Writable("new/file"));
  EXPECT_TRUE(server.TakeRequests().empty());
}

TEST_F(DownloadTest, ABatchCountsRunningBytesAndKeepsToItsLimit) {
  server.Inject({.kind = Kind::StallInBody, .path_part = "b"});
  const auto batch = Batch({"a", "b", "c"});
  batch->SetMaxLoadingSession(0);
  batch->Run();
  ASSERT_TRUE(RunUntil([&] { return batch->ProcessbytesExact() == kSize + kSize / 2; }));
  EXPECT_EQ(batch->Processbytes(), kSize);
  EXPECT_EQ(batch->ProcessExact(), 0.5f);
  EXPECT_EQ(server.TakeRequests().size(), 2);

  server.ClearFaults();
  ASSERT_TRUE(RunUntil([&] { return batch->Finished(); }));
  EXPECT_TRUE(batch->Success());
  EXPECT_EQ(batch->Process(), 1);
  EXPECT_THAT(reported, ElementsAre(Writable("a") + " " + Digest("a"), Writable("b") + " " + Digest("b"),
                                    Writable("c") + " " + Digest("c")));
}

// The server's sizes are a guide only. Whatever they say, the figures stay within 0 and 1, never fall, and reach 1 only
// once every file has arrived; here "b" stalls halfway while the other two arrive.
TEST_F(DownloadTest, ProgressIsBoundedWhateverSizesTheServerStates) {
  constexpr float kNearlyWhole = 0.9999f;
  const struct {
    const char* sizes;
    std::int64_t a, b, c;
    float process, exact;
  } cases[] = {
      {"right", kSize, kSize, kSize, 2.0f / 3, 5.0f / 6},
      // Files that run past their sizes count at what they have brought.
      {"too small", kSize / 2, kSize / 2, kSize / 2, 0.8f, kNearlyWhole},
      {"mixed", kSize, 0, -1, 0.8f, kNearlyWhole},
      // With no size to go by, the files are counted.
      {"none", 0, 0, 0, 2.0f / 3, 2.0f / 3},
      {"negative", -kSize, -kSize, -kSize, 2.0f / 3, 2.0f / 3},
  };
  for (const auto& [sizes, a, b, c, process, exact] : cases) {
    SCOPED_TRACE(sizes);
    server.ClearFaults();
    server.Inject({.kind = Kind::StallInBody, .path_part = "b"});
    const auto batch = std::make_shared<HttpDownloadFilesTask>();
    for (const auto& [name, size] : {std::pair{"a", a}, {"b", b}, {"c", c}}) {
      batch->AddFileInfo(server.Url() + name, Writable(name), Digest(name), size, "");
    }
    batch->SetMaxLoadingSession(3);
    std::vector<float> processes, exacts;
    batch->ProcessEvent.Add([&](host::Object*) {
      processes.push_back(batch->Process());
      exacts.push_back(batch->ProcessExact());
    });
    batch->Run();
    ASSERT_TRUE(RunUntil(
        [&] { return batch->ProcessFileCount() == 2 && batch->ProcessbytesExact() == 2 * kSize + kSize / 2; }));
    EXPECT_FLOAT_EQ(batch->Process(), process);
    EXPECT_FLOAT_EQ(batch->ProcessExact(), exact);

    server.ClearFaults();
    ASSERT_TRUE(RunUntil([&] { return batch->Finished(); }));
    ASSERT_TRUE(batch->Success());
    EXPECT_EQ(batch->Process(), 1);
    EXPECT_EQ(batch->ProcessExact(), 1);
    for (const std::vector<float>* seen : {&processes, &exacts}) {
      EXPECT_TRUE(std::ranges::is_sorted(*seen));
      EXPECT_GE(seen->front(), 0);
      EXPECT_LE(seen->back(), kNearlyWhole);
    }
  }
}

TEST_F(DownloadTest, ASingleDownloadsProgressIsBoundedWhateverSizeTheServerStates) {
  for (const auto& [size, halfway] :
       {std::pair{std::int64_t{kSize}, 0.5f}, {kSize / 2, 0.9999f}, {0, 0.0f}, {-5, 0.0f}}) {
    SCOPED_TRACE(size);
    server.ClearFaults();
    server.Inject({.kind = Kind::StallInBody});
    const auto task =
        std::make_shared<HttpDownloadSingleTask>(server.Url() + "a", Writable("a"), Digest("a"), size, "");
    task->Run();
    ASSERT_TRUE(RunUntil([&] { return task->Processbytes() == kSize / 2; }));
    EXPECT_FLOAT_EQ(task->Process(), halfway);

    server.ClearFaults();
    ASSERT_TRUE(RunUntil([&] { return task->Finished(); }));
    ASSERT_TRUE(task->Success());
    EXPECT_EQ(task->Process(), 1);
  }
}

TEST_F(DownloadTest, ARetryWaitsForTheFailedBatchsDownloadOfTheSameFile) {
  server.Inject({.kind = Kind::StallInBody, .path_part = "a", .times = 1});
  const auto failed = Batch({"a"});
  failed->Run();
  ASSERT_TRUE(RunUntil([&] { return failed->ProcessbytesExact() > 0; }));
  failed->AddError("url", "name", Status::Timeout);
  ASSERT_TRUE(RunUntil([&] { return failed->Finished(); }));

  const auto retry = Batch({"a", "b"});
  retry->SetMaxLoadingSession(2);
  retry->Run();
  ASSERT_TRUE(RunUntil([&] { return retry->ProcessFileCount() > 0; }));
  EXPECT_EQ(CountLogged("From " + server.Url() + "a"), 1);

  server.ClearFaults();
  ASSERT_TRUE(RunUntil([&] { return retry->Finished(); }));
  EXPECT_TRUE(retry->Success());
  EXPECT_EQ(failed->ProcessFileCount(), 0);
  EXPECT_EQ(host::ReadFile(Writable("a")), Content("a"));
  EXPECT_THAT(Logged(host::LogType::Warning), testing::IsEmpty());
}

TEST_F(DownloadTest, ABatchEndsAtItsFirstFailure) {
  server.Inject({.kind = Kind::ErrorStatus, .path_part = "b"});
  const auto batch = Batch({"a", "b", "c"});
  batch->SetMaxLoadingSession(1);
  ASSERT_TRUE(Complete(batch));
  EXPECT_FALSE(batch->Success());
  EXPECT_EQ(batch->ProcessFileCount(), 1);
  EXPECT_EQ(batch->TaskWebExceptionStatus(), Status::ErrorStatus);
  EXPECT_THAT(batch->ErrorList(), ElementsAre("Failed Download " + Writable("b") + " at " + server.Url() + "b"));
}

TEST_F(DownloadTest, AnEmptyBatchSucceedsUnlessAnEntryWasRefused) {
  const auto empty = Batch({});
  empty->ProcessEvent.Add([](host::Object*) { ADD_FAILURE(); });
  const auto refused = Batch({});
  refused->AddFileInfo("", Writable("a"), "", 1, "");
  empty->Run();
  refused->Run();
  RunFrames();
  EXPECT_TRUE(empty->Success());
  EXPECT_TRUE(refused->Finished());
  EXPECT_FALSE(refused->Success());

  const auto huge = Batch({});
  for (const char* name : {"a", "b"}) huge->AddFileInfo("url", name, "", 2'000'000'000, "");
  EXPECT_EQ(huge->TotalFileSize(), 4'000'000'000);
}

}  // namespace
}  // namespace ZephonEngine
