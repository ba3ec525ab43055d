#include <filesystem>

#include <fmt/core.h>

#include "support/bench.h"
#include "support/client_process.h"
#include "support/package_server.h"

namespace {

constexpr int kMaxWaits = 9;

/// The real client's peak while it fetches, checks and unzips one package. The extra packages share that code.
double PeakWithPackageOf(std::size_t megabytes) {
  test::Phone phone;
  std::filesystem::copy(phone.package, phone.folder / "package", std::filesystem::copy_options::recursive);
  const test::PackageServer updates(phone.services.content);
  updates.Enroll(phone.package = phone.folder / "package");
  updates.Publish(
      "1.0.6", {{"1.0.6", test::Zip({{"large", std::string(megabytes << 20, 'x')}, {"pgcfg", R"({"delete": []})"}})}});

  std::vector<std::string> arguments = phone.Arguments("", {"--package-updater", "--timeout", "600"});
  // A development build also queues every line of the unzip for its log file, which takes only 50 a second.
  std::erase(arguments, "--verbose");
  const test::Process client(arguments);
  // On a busy machine one wait is not enough for the server to get that much out.
  for (int waits = 1; !client.AwaitOutput("[GameMain]updateStateChange:1"); ++waits) {
    if (waits == kMaxWaits) throw std::runtime_error("the package was not installed");
  }
  return client.PeakMegabytes();
}

void PackageMemory(benchmark::State& state) {
  const double small = PeakWithPackageOf(1);
  const double large = PeakWithPackageOf(500);
  bench::Report(state, "MB more to fetch, check and unzip a package of 500 MB than one of 1 MB", large - small, 10,
                fmt::format("{:.1f} MB - {:.1f} MB", large, small));
}
BENCHMARK(PackageMemory)->Iterations(1);

}  // namespace
