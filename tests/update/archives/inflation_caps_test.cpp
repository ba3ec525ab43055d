#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>

#include "engine/config/build_settings.h"
#include "engine/config/engine_config.h"
#include "host/base/files.h"
#include "host/io/digest.h"
#include "host/io/gzip.h"
#include "host/io/http_client.h"
#include "services/http_server.h"
#include "support/client_process.h"
#include "support/engine_test.h"
#include "update/download/http_download_single_task.h"

// A small gzip stream can expand a thousandfold: each place that inflates what comes from outside has a bound.
namespace {

using testing::HasSubstr;
using ZephonEngine::EngineConfig;
using ZephonEngine::HttpDownloadSingleTask;

constexpr std::size_t kMegabyte = 1024 * 1024;

/// Gzip members one after the other make one stream, so that a large one is built without holding what it expands to.
std::string GzippedZeros(std::size_t size) {
  const std::string whole_member = host::Gzip(std::string(kMegabyte, '\0'));
  std::string stream;
  for (; size >= kMegabyte; size -= kMegabyte) stream += whole_member;
  return stream + host::Gzip(std::string(size, '\0'));
}

class InflationCapsTest : public test::EngineTest {
 protected:
  InflationCapsTest() {
    host::HttpClient::SetExtraCaFile(certificate.certificate_file);
    server.Route("/",
                 [this](const services::Request&) { return services::Response{.body = std::string(served, '\0')}; });
    server.Route("/gzipped/", [this](const services::Request&) {
      const std::lock_guard lock(mutex);
      return services::Response{.body = gzipped, .headers = {{"Content-Encoding", "gzip"}}};
    });
    BuildSettings::Current().translate_host = server.Host();
    EngineConfig::Instance().Web_GZip = true;
  }

  /// "N bytes" for zeros that came through whole, and otherwise the text of the failure.
  std::string FromScripts(std::size_t size) {
    SetGlobal("stream", GzippedZeros(size));
    return Lua<std::string>(
        "local ok, out = pcall(ZipHelper.Decompress, stream) return ok and #out .. ' bytes' or out");
  }

  std::string Translated(std::size_t size) {
    served = size;
    Lua("answer = nil LiveData.Instance:Translate('q', nil, 'de', function(a) answer = a end)");
    EXPECT_TRUE(RunUntil([&] { return Lua<bool>("return answer ~= nil"); }));
    return Lua<std::string>("return answer == ('\\0'):rep(#answer) and #answer .. ' bytes' or answer");
  }

  /// The zeros of `gzipped` said to be `stated` bytes long: "N bytes" when they came through whole, and otherwise the
  /// text of the failure.
  std::string Downloaded(std::size_t stated) {
    const std::string target = Writable("file");
    host::WriteFile(target, "old");
    ClearLog();
    const auto task = std::make_shared<HttpDownloadSingleTask>(server.Url() + "gzipped/file", target, "", stated, "");
    EXPECT_TRUE(Complete(task));
    EXPECT_FALSE(host::FileExists(target + ".tmp"));
    if (task->Success()) return fmt::format("{} bytes", std::filesystem::file_size(target));
    EXPECT_EQ(host::ReadFile(target), "old");
    return Logged(host::LogType::Warning).back();
  }

  const services::Certificate certificate = services::Certificate::In(folder / "tls");
  services::HttpServer server{certificate};
  /// Read by the server's threads.
  std::atomic<std::size_t> served = 0;
  std::mutex mutex;
  std::string gzipped;
};

TEST_F(InflationCapsTest, EachInflationIsRefusedPastItsCapAndLeavesNothingOfItself) {
  const struct {
    const char* what;
    std::size_t cap;
    std::function<std::string(std::size_t)> inflate;
    std::string refusal;
  } cases[] = {
      {"scripts", 64 * kMegabyte, [this](std::size_t size) { return FromScripts(size); },
       "the gzip stream holds more than 67108864 bytes"},
      {"translation answer", kMegabyte, [this](std::size_t size) { return Translated(size); },
       "The answer is longer than 1048576 bytes"},
  };
  for (const auto& [what, cap, inflate, refusal] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(inflate(cap), fmt::format("{} bytes", cap));
    EXPECT_THAT(inflate(cap + 1), HasSubstr(refusal));
  }
}

// The size that a download is said to have is only a guide: its body may run 256 MiB past it, and no further. The same
// body, said to be a byte shorter, is one byte over.
TEST_F(InflationCapsTest, ADecompressedDownloadMayRunItsHeadroomPastItsStatedSize) {
  constexpr std::size_t kStated = 50'001, kBody = kStated + 256 * kMegabyte;
  {
    // In one member: the HTTP client takes what follows the first for damage.
    const std::lock_guard lock(mutex);
    gzipped = host::Gzip(std::string(kBody, '\0'));
  }
  EXPECT_EQ(Downloaded(kStated), fmt::format("{} bytes", kBody));
  EXPECT_THAT(Downloaded(kStated - 1), HasSubstr("The body is longer than the 268485456 bytes allowed"));
}

// The digest decides whether a file is right: a size stated a little short does not keep it out.
TEST_F(InflationCapsTest, ADownloadLongerThanItsStatedSizeLandsWhenItsDigestIsRight) {
  constexpr std::size_t kSize = 4'000'000, kStated = 3'999'000;
  served = kSize;
  const std::string target = Writable("file");
  const std::string md5 = host::ToHex(host::Md5::Of(std::string(kSize, '\0')), host::HexCase::Upper);
  const auto task = std::make_shared<HttpDownloadSingleTask>(server.Url() + "file", target, md5, kStated, "");
  ASSERT_TRUE(Complete(task));
  EXPECT_TRUE(task->Success()) << task->Error();
  EXPECT_EQ(host::ReadFile(target).size(), kSize);
  EXPECT_THAT(server.TakeRequests(),
              testing::Contains(
                  testing::Field(&services::Request::headers, testing::Contains(testing::Key("accept-encoding")))));
}

/// What the client may reach while it refuses the stream, its own start included. The thread checker's shadow memory
/// counts in the resident set too, at about five times the program's own.
#if defined(__SANITIZE_THREAD__)
constexpr double kMaxPeakMegabytes = 8 * 400;
#else
constexpr double kMaxPeakMegabytes = 400;
#endif

constexpr const char* kBombScript = R"lua(
  function Main()
    local bomb = ZipHelper.Compress(string.rep("\0", 1024 * 1024)):rep(BOMB_MEGABYTES)
    print("Bomb of " .. #bomb .. " bytes")
    local inflated, failure = pcall(ZipHelper.Decompress, bomb)
    print("Bomb inflated: " .. tostring(inflated) .. ", " .. tostring(failure):sub(1, 200))
  end
)lua";

TEST(ZipHelperClientTest, ABombFromTheScriptsIsRefusedWithinAPhonesMemory) {
  constexpr int kBombMegabytes = 1150;
  test::Phone phone;
  phone.Install({{"Corvane/Lua/Main.lua", fmt::format("local BOMB_MEGABYTES = {}\n{}", kBombMegabytes, kBombScript)}});
  const test::Process client(phone.Arguments("tap updateBtn"));
  ASSERT_TRUE(client.AwaitOutput("Bomb inflated: ")) << client.Output();
  const double peak = client.PeakMegabytes();
  RecordProperty("peak_megabytes", std::to_string(peak));
  EXPECT_THAT(client.Output(), HasSubstr("Bomb inflated: false,"));
  EXPECT_THAT(client.Output(), HasSubstr("holds more than"));
  EXPECT_LT(peak, kMaxPeakMegabytes);
}

}  // namespace
