#pragma once

#include <cstdint>
#include <string_view>

#include <benchmark/benchmark.h>

#include "host/base/function_ref.h"

// Every benchmark measures one figure against a target: a ratio within this run, a count, or a difference.
//
//     void IdleFrame(benchmark::State& state) {
//       test::Sandbox world;
//       bench::Report(state, "heap allocations of an idle frame", bench::Allocations([&] { world.RunFrames(); }), 0);
//     }
//     BENCHMARK(IdleFrame)->Iterations(1);
namespace bench {

/// Seconds per call: the best of several batches, each long enough to time.
double SecondsPerCall(host::FunctionRef<void()> work);

/// The seconds that the fastest of `runs` calls took, for long work. `prepare` runs untimed before each.
double BestSeconds(
    int runs, host::FunctionRef<void()> work, host::FunctionRef<void()> prepare = [] {});

/// How often `work` calls `operator new` on this thread.
double Allocations(host::FunctionRef<void()> work);

/// How far the process's resident memory rose above its present size while `work` ran, in megabytes.
double PeakMegabytes(host::FunctionRef<void()> work);

/// Adds a row to the table. `detail` gives the measurements behind the figure.
void Report(benchmark::State& state, std::string_view what, double figure, double at_most,
            std::string_view detail = "");

/// A row for `seconds` over `baseline_seconds`.
void ReportRatio(benchmark::State& state, std::string_view what, double seconds, double baseline_seconds,
                 double at_most);

}  // namespace bench
