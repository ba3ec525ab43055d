/*
 * Measures the content updater against a local server: its speed beside curl and md5sum, its peak
 * memory for a huge file, and its peak while it refuses a gzip body far larger than announced.
 * Release publishes files under versioned names and gathers their index lines, which Update writes
 * out and hands to an UpdateFilesTask. Files have to be added before Update is called. The memory
 * benchmarks run a small case first and report how far the large one rises above it.
 */
#include <filesystem>
#include <random>

#include "engine/config/engine_config.h"
#include "engine/files/file_util.h"
#include "host/base/files.h"
#include "host/io/gzip.h"
#include "services/http_server.h"
#include "support/bench.h"
#include "support/engine_test.h"
#include "support/nginx.h"
#include "update/content/update_files_task.h"
#include "update/download/http_download_single_task.h"

namespace {

using namespace ZephonEngine;
namespace fs = std::filesystem;

// The updater, curl and md5sum all get this much parallelism, so that the comparison is even.
constexpr int kParallel = 8;
constexpr int kRuns = 5;

void Require(bool condition, const char* failure) {
  if (!condition) throw std::runtime_error(failure);
}

/// An engine, a content server, and a file index of what has been published on it.
class Release : public test::Sandbox {
 public:
  Release() { test::StartEngine(); }

  /// Publishes `content`, padded with zeros to `size`. Gives the file's URL.
  std::string Add(const std::string& name, std::string_view content, std::size_t size) {
    const std::string draft = folder / "published/draft";
    host::WriteFile(draft, content);
    // This also cuts: content longer than `size` loses its end. Growing the file here means that a
    // huge one never has to exist as a string.
    fs::resize_file(draft, size);
    // The stored name contains the MD5, which is known only once the file has its final size.
    // Hence the draft and the rename.
    const std::string md5 = FileUtil::GetMD5(draft);
    const std::string stored = FileUtil::VersionedName(name, md5);
    fs::rename(draft, folder / ("published/" + stored));
    // Name, MD5 and size, then three fields left empty, with tabs between them.
    index_ += fmt::format("{}\t{}\t{}\t\t\t\n", name, md5, size);
    return nginx_.Url() + "/" + stored;
  }

  void Update() {
    host::WriteFile(folder / "index.bytes", index_);
    const auto task = std::make_shared<UpdateFilesTask>(nginx_.Url(), target, folder / "index.bytes", "", "", nullptr);
    task->SetMaxLoadingSession(kParallel);
    task->Run();
    // Success is asked only of a task that has finished; running out of time counts as a failure
    // too.
    Require(RunUntil([&] { return task->Finished(); }, std::chrono::minutes(5)) && task->Success(),
            "the update failed");
  }

  // Run before each timed run, so that each has all the files to fetch. The folder itself is made
  // again because the curl command changes into it.
  void EmptyTarget() {
    fs::remove_all(target);
    fs::create_directories(target);
    ClearLog();
  }

  const std::string target = folder / "target";

 private:
  test::Nginx nginx_{folder};
  std::string index_;
};

void ManySmallFiles(benchmark::State& state) {
  constexpr int kFiles = 2000;
  constexpr std::size_t kKilobyte = 1024, kLargest = 200 * kKilobyte;
  Release release;
  std::mt19937 random;
  std::string noise(kLargest, '\0'), urls;
  // All files are beginnings of the same noise, cut to different lengths. The generator has its
  // default seed, so each run publishes the same set.
  std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
  for (int i = 0; i < kFiles; ++i) {
    const std::size_t size = std::uniform_int_distribution(kKilobyte, kLargest)(random);
    urls += fmt::format("url = {}\n", release.Add(fmt::format("file_{}.bundle", i), noise, size));
  }
  host::WriteFile(release.folder / "urls", urls);

  // xargs hands each md5sum 2000 / 8 = 250 names and keeps 8 of them running. --fail turns an HTTP
  // error into a failed command, which Require then reports.
  const std::string command = fmt::format(
      "cd '{0}' && curl --no-progress-meter --fail --noproxy '*' --parallel --parallel-max {1} --remote-name-all "
      "--config ../urls && ls | xargs -P {1} -n {2} md5sum > /dev/null",
      release.target, kParallel, kFiles / kParallel);
  const auto empty = [&] { release.EmptyTarget(); };
  const double ours = bench::BestSeconds(
      kRuns, [&] { release.Update(); }, empty);
  const double tools = bench::BestSeconds(
      kRuns, [&] { Require(std::system(command.c_str()) == 0, "curl failed"); }, empty);
  bench::ReportRatio(state, "an update of 2,000 files, against curl and md5sum", ours, tools, 1.5);
}
BENCHMARK(ManySmallFiles)->Iterations(1);

double PeakOfUpdate(std::size_t size) {
  Release release;
  // Empty content makes the whole file zeros from resize_file.
  release.Add("file.bundle", "", size);
  return bench::PeakMegabytes([&] { release.Update(); });
}

void OneHugeFile(benchmark::State& state) {
  const double small = PeakOfUpdate(std::size_t{1} << 20);
  const double huge = PeakOfUpdate(std::size_t{1} << 30);
  bench::Report(state, "peak MB of a 1 GB download above that of a 1 MB one", huge - small, 10,
                fmt::format("{:.1f} MB and {:.1f} MB", huge, small));
}
BENCHMARK(OneHugeFile)->Iterations(1);

/// How far memory rises while a gzip-encoded download of `size` zeros, said to be 1 MB, lands or is refused.
double PeakOfGzippedDownload(std::size_t size, bool lands) {
  test::Sandbox world;
  test::StartEngine();
  EngineConfig::Instance().Web_GZip = true;
  services::HttpServer server;
  // The unpacked zeros are a temporary that is freed before the measuring begins; only the packed
  // body stays.
  const std::string body = host::Gzip(std::string(size, '\0'));
  server.Route("/", [&](const services::Request&) {
    return services::Response{.body = body, .headers = {{"Content-Encoding", "gzip"}}};
  });
  const std::string target = world.folder / "file";
  host::WriteFile(target, "old");
  // The size announced is 1 MiB whatever `size` is, so a body of 1 GiB unpacks to 1,024 times what
  // was promised.
  const auto task = std::make_shared<HttpDownloadSingleTask>(server.Url() + "file", target, "", 1 << 20, "");
  const double peak = bench::PeakMegabytes([&] {
    task->Run();
    Require(world.RunUntil([&] { return task->Finished(); }, std::chrono::minutes(5)), "the download hangs");
  });
  Require(task->Success() == lands, lands ? "the download failed" : "the bomb was not refused");
  // The old file has to survive a refusal unchanged, with no partial download beside it.
  Require(lands || (host::ReadFile(target) == "old" && !host::FileExists(target + ".tmp")),
          "the refused bomb left something of itself");
  return peak;
}

void GzipBomb(benchmark::State& state) {
  const double small = PeakOfGzippedDownload(std::size_t{1} << 20, true);
  const double bomb = PeakOfGzippedDownload(std::size_t{1} << 30, false);
  bench::Report(state, "peak MB while a 1 GiB gzip bomb is refused, above that of a 1 MB download", bomb - small, 10,
                fmt::format("{:.1f} MB and {:.1f} MB", bomb, small));
}
BENCHMARK(GzipBomb)->Iterations(1);

}  // namespace
