#include "support/bench.h"
#include "support/client_process.h"

namespace {

constexpr int kRuns = 9;

void WarmStart(benchmark::State& state) {
  test::Phone phone;
  phone.Launch("tap updateBtn\nwait PingButton\nquit");

  test::Outcome outcome;
  const double start = bench::BestSeconds(kRuns, [&] { outcome = phone.Launch("wait PingButton\nquit"); });
  const double help = bench::BestSeconds(kRuns, [] {
    test::Process({test::BuildPath("bin/palemoor"), "--help"}).Wait();
  });
  if (outcome.status != 0) return state.SkipWithError("the client did not reach its home screen");
  bench::Report(state, "warm start to the home screen and out, ms more than --help", (start - help) * 1000, 150,
                fmt::format("{:.0f} ms against {:.0f} ms", start * 1000, help * 1000));

  // Read from the running client: what the system reports at its end includes the size of this process.
  test::Process client(phone.Arguments(""));
  if (!client.AwaitOutput("Screen: Home")) return state.SkipWithError("the client did not reach its home screen");
  bench::Report(state, "peak resident memory of that start, MB", client.PeakMegabytes(), 80);
}
BENCHMARK(WarmStart)->Iterations(1);

}  // namespace
