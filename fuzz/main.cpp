// The fuzzer's entry points. PALEMOOR_FUZZ_TARGET names the target; without it, the names are printed. A corpus folder
// that does not exist yet is filled with the target's seeds.

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <fmt/core.h>

#include "fuzz/targets.h"
#include "host/base/files.h"
#include "support/sandbox.h"

namespace {

/// A world gathers things, such as every version that it has seen.
constexpr int kRunsPerWorld = 5000;

struct Fuzzer {
  const fuzz::Target* target = nullptr;
  std::optional<test::Sandbox> sandbox;
  int runs = 0;
};

// Made on first use, so that it ends before the libraries' own statics do.
Fuzzer& TheFuzzer() {
  static Fuzzer fuzzer;
  return fuzzer;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const char* const name = std::getenv("PALEMOOR_FUZZ_TARGET");
  const auto target = std::ranges::find(fuzz::Targets(), name ? name : "", &fuzz::Target::name);
  if (target == fuzz::Targets().end()) {
    for (const fuzz::Target& each : fuzz::Targets()) fmt::print("{}\n", each.name);
    std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  test::Sandbox{};
  TheFuzzer().target = &*target;

  const std::string corpus = (*argv)[*argc - 1];
  if (corpus.starts_with('-') || std::filesystem::exists(corpus)) return 0;
  for (int number = 0; const std::string& seed : target->seeds()) {
    host::WriteFile(fmt::format("{}/seed-{}", corpus, ++number), seed);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  Fuzzer& fuzzer = TheFuzzer();
  if (fuzzer.runs++ % kRunsPerWorld == 0) fuzzer.sandbox.emplace();
  fuzzer.target->run({data, size});
  fuzzer.sandbox->ClearLog();
  return 0;
}
