/*
 * Provides the measuring tools and the main function of the benchmark program. Timing keeps the
 * fastest of several runs, allocations are counted by replacing the global `operator new`, and
 * memory is read from the process's status. Results leave as rows of one table: main prints its
 * head, Report adds a row for each figure, and the reporter adds one only for a benchmark that
 * failed.
 */
#include "support/bench.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>

#include <fmt/core.h>
#include <malloc.h>

#include "host/base/files.h"
#include "support/client_process.h"

namespace {

// One counter for each thread, so counting needs no locks or atomics.
thread_local std::int64_t allocation_count = 0;

// Picks the unit by size: 0.0000005 s prints as 500 ns, and 0.0025 s as 2.5 ms.
std::string Duration(double seconds) {
  if (seconds < 1e-6) return fmt::format("{:.0f} ns", seconds * 1e9);
  if (seconds < 1e-3) return fmt::format("{:.1f} us", seconds * 1e6);
  return fmt::format("{:.1f} ms", seconds * 1e3);
}

/// Prints nothing of its own: the rows of `Report` are the output.
class QuietReporter final : public benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) fmt::print("| {} | failed | | | {} |\n", run.benchmark_name(), run.error_message);
    }
  }
};

}  // namespace

// The standard array form calls this one, so arrays are counted too, while direct calls of malloc
// are not. The size is raised to at least 1, because malloc(0) may return null, which would be
// taken for a lack of memory.
void* operator new(std::size_t size) {
  ++allocation_count;
  if (void* block = std::malloc(std::max<std::size_t>(size, 1))) return block;
  throw std::bad_alloc();
}
// Memory from the `operator new` above comes from malloc, so both forms have to hand it to free.
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace bench {

// Interruptions by the system only add time, so the minimum is the steadiest figure. With no runs
// the result is infinity.
double BestSeconds(int runs, host::FunctionRef<void()> work, host::FunctionRef<void()> prepare) {
  double best = std::numeric_limits<double>::infinity();
  for (int run = 0; run < runs; ++run) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

double SecondsPerCall(host::FunctionRef<void()> work) {
  constexpr double kBatchSeconds = 0.005;
  constexpr int kBatches = 25;
  int calls = 1;
  // `calls` is captured by reference, so each doubling below lengthens the batch. Work of 1 us
  // ends at 8,192 calls, the first power of two to reach 5 ms. The work is repeated many times
  // over, so it has to leave things ready for its next call.
  const auto batch = [&] {
    for (int call = 0; call < calls; ++call) work();
  };
  while (BestSeconds(2, batch) < kBatchSeconds) calls *= 2;
  return BestSeconds(kBatches, batch) / calls;
}

double Allocations(host::FunctionRef<void()> work) {
  const std::int64_t before = allocation_count;
  work();
  return static_cast<double>(allocation_count - before);
}

double PeakMegabytes(host::FunctionRef<void()> work) {
  // Returns free heap pages to the system, so that the work cannot reuse them unnoticed.
  malloc_trim(0);
  host::WriteFile("/proc/self/clear_refs", "5");  // Resets the peak to the present size.
  const double before = test::StatusMegabytes("self", "VmRSS:");
  work();
  return test::StatusMegabytes("self", "VmHWM:") - before;
}

// A benchmark may report several rows, but the library's loop may run only once, hence the check
// of the iterations. A figure equal to its target meets it, so a target of 0 asks for none at all.
void Report(benchmark::State& state, std::string_view what, double figure, double at_most, std::string_view detail) {
  // The library insists that its loop is run; the measuring has been done by now.
  if (state.iterations() == 0) {
    for ([[maybe_unused]] auto once : state) {
    }
  }
  fmt::print("| {} | {:.3g} | {:g} | {} | {} |\n", what, figure, at_most, figure <= at_most ? "met" : "MISSED", detail);
  // Shows each row at once, while later benchmarks are still running.
  std::fflush(stdout);
}

void ReportRatio(benchmark::State& state, std::string_view what, double seconds, double baseline_seconds,
                 double at_most) {
  Report(state, what, seconds / baseline_seconds, at_most, Duration(seconds) + " / " + Duration(baseline_seconds));
}

}  // namespace bench

/// The one argument is a regular expression that picks benchmarks by name.
int main(int argc, char** argv) {
  QuietReporter reporter;
  fmt::print("| benchmark | figure | at most | | measured |\n|---|---|---|---|---|\n");
  // A missing or empty argument becomes ".", which matches every name.
  benchmark::RunSpecifiedBenchmarks(&reporter, argc > 1 && *argv[1] ? argv[1] : ".");
}
