#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/base/files.h"
#include "host/io/digest.h"
#include "host/io/zip_archive.h"
#include "support/bench.h"
#include "support/client_process.h"
#include "support/sandbox.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::size_t kAssetSize = 200 * kMegabyte;
constexpr int kRuns = 3;
constexpr const char* kAssetName = "Corvane/Movie/Intro.mp4";

void Require(bool condition, const char* failure) {
  if (!condition) throw std::runtime_error(failure);
}

/// Bytes that do not compress, written piece by piece.
void WriteNoise(const std::string& path, std::size_t size) {
  std::mt19937_64 random;
  std::vector<std::uint64_t> block(kMegabyte / sizeof(std::uint64_t));
  host::OutputFile file(path);
  for (std::size_t written = 0; written < size; written += kMegabyte) {
    std::ranges::generate(block, random);
    file.Write({reinterpret_cast<const char*>(block.data()), kMegabyte});
  }
  file.Close();
}

/// A copy of the sample's source, with the noise as one more asset when it is given.
std::string SampleSource(const std::string& folder, const std::string& noise = "") {
  fs::copy(fs::canonical(test::BuildPath("source")), folder, fs::copy_options::recursive);
  if (!noise.empty()) {
    fs::create_directories(fs::path(folder + "/" + kAssetName).parent_path());
    fs::create_hard_link(noise, folder + "/" + kAssetName);
  }
  return folder;
}

/// Runs the program to its end, and gives the seconds that it took and the most resident megabytes that it had. The
/// peak is read when the program stops at its exit, as it is traced to: the count that the kernel keeps for a child
/// would start from this process's own peak.
std::pair<double, double> RunTraced(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  Require(child >= 0, "the packer did not start");
  if (child == 0) {
    // Only calls that are safe between a fork and an exec.
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execv(arguments.front(), arguments.data());
    _exit(127);
  }
  int status = 0;
  // The first stop is at the exec.
  Require(waitpid(child, &status, 0) == child && WIFSTOPPED(status), "the packer was lost");
  ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
  double peak = 0;
  int signal = 0;
  while (true) {
    ptrace(PTRACE_CONT, child, nullptr, signal);
    Require(waitpid(child, &status, 0) == child, "the packer was lost");
    if (!WIFSTOPPED(status)) break;
    const bool exiting = status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8));
    if (exiting) peak = test::StatusMegabytes(std::to_string(child), "VmHWM:");
    signal = exiting ? 0 : WSTOPSIG(status);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Require(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the pack failed");
  return {seconds, peak};
}

/// The packer run on a source into two folders beside it.
std::pair<double, double> Pack(const std::string& source) {
  return RunTraced({test::BuildPath("bin/palemoor-pack"), source, "--package", source + ".package", "--published",
                    source + ".published"});
}

class PackerBench {
 public:
  PackerBench() { WriteNoise(noise, kAssetSize); }

  test::TempFolder folder;
  const std::string noise = folder / "noise";
};

// A failed pack ends the benchmark, not the program, so that its large files are removed.
void PackerPeakForALargeAsset(benchmark::State& state) try {
  PackerBench bench;
  const double demo = Pack(SampleSource(bench.folder / "demo")).second;
  const double large = Pack(SampleSource(bench.folder / "large", bench.noise)).second;
  bench::Report(state, "MB more at the packer's peak for a 200 MB asset than for demo/", large - demo, 64,
                fmt::format("{:.1f} MB - {:.1f} MB", large, demo));
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(PackerPeakForALargeAsset)->Iterations(1);

void PackerTimeForALargeAsset(benchmark::State& state) try {
  PackerBench bench;
  const std::string demo = SampleSource(bench.folder / "demo");
  const std::string large = SampleSource(bench.folder / "large", bench.noise);
  const double without = bench::BestSeconds(kRuns, [&] { Pack(demo); });
  const double with = bench::BestSeconds(kRuns, [&] { Pack(large); });

  const std::string zip = bench.folder / "noise.zip";
  const double baseline = bench::BestSeconds(kRuns, [&] {
    host::ZipWriter writer(zip, "");
    writer.AddFile("Intro.mp4", bench.noise);
    writer.Finish();
    benchmark::DoNotOptimize(host::Md5::OfFile(zip));
    for (const char* copy : {"/first", "/second"}) {
      fs::copy_file(zip, bench.folder.Path() + copy, fs::copy_options::overwrite_existing);
    }
  });
  bench::ReportRatio(state,
                     "extra time to pack a 200 MB asset / deflating it into a zip, digesting that and copying it twice",
                     with - without, baseline, 1.5);
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(PackerTimeForALargeAsset)->Iterations(1);

}  // namespace
