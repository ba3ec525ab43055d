/*
 * Measures the client as a whole process: how long it takes to reach its home screen, how much
 * memory that start needs at its peak, and what a hundred restarts leave behind. The start is
 * timed against a plain `--help` run, so that the cost of launching a process at all is taken out
 * of the figure.
 */
#include "support/bench.h"
#include "support/client_process.h"
#include "support/restart_marathon.h"

namespace {

constexpr int kRuns = 9;

void WarmStart(benchmark::State& state) {
  test::Phone phone;
  // An untimed first launch, so that the timed ones find what it leaves on the phone.
  phone.Launch("tap updateBtn\nwait PingButton\nquit");

  test::Outcome outcome;
  const double start = bench::BestSeconds(kRuns, [&] { outcome = phone.Launch("wait PingButton\nquit"); });
  const double help = bench::BestSeconds(kRuns, [] {
    test::Process({test::BuildPath("bin/palemoor"), "--help"}).Wait();
  });
  if (outcome.status != 0) return state.SkipWithError("the client did not reach its home screen");
  // Seconds become milliseconds here: 0.200 s against 0.080 s gives a figure of 120, within the
  // 150 allowed.
  bench::Report(state, "warm start to the home screen and out, ms more than --help", (start - help) * 1000, 150,
                fmt::format("{:.0f} ms against {:.0f} ms", start * 1000, help * 1000));

  // Read from the running client: what the system reports at its end includes the size of this process.
  test::Process client(phone.Arguments(""));
  if (!client.AwaitOutput("Screen: Home")) return state.SkipWithError("the client did not reach its home screen");
  bench::Report(state, "peak resident memory of that start, MB", client.PeakMegabytes(), 80);
}
BENCHMARK(WarmStart)->Iterations(1);

void Restarts(benchmark::State& state) {
  const std::vector<test::Footprint> runs = test::RunRestartMarathon(100);
  // The baseline is entry 10, so growth in the first restarts does not count. Entry 100 needs at
  // least 101 entries, or `at` throws.
  const test::Footprint &early = runs.at(10), &late = runs.at(100);
  bench::Report(state, "resident memory after 100 restarts / after 10",
                late.resident_megabytes / early.resident_megabytes, 1.05,
                fmt::format("{:.1f} MB against {:.1f} MB", late.resident_megabytes, early.resident_megabytes));
  bench::Report(state, "threads gained by then", late.threads - early.threads, 0,
                fmt::format("{} in all", late.threads));
  bench::Report(state, "open files gained by then", late.open_files - early.open_files, 0,
                fmt::format("{} in all", late.open_files));
}
BENCHMARK(Restarts)->Iterations(1);

}  // namespace
