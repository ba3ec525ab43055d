/*
 * Times LoadFileIndicesTask on a generated index and sets it against a mawk program that builds
 * equivalent maps from the same file. Both take the best of five runs, and the task has to finish
 * in half of mawk's time or less.
 */
#include <malloc.h>

#include "engine/files/file_util.h"
#include "engine/index_tasks/load_indices_tasks.h"
#include "host/base/files.h"
#include "support/bench.h"
#include "support/engine_test.h"

namespace {

using namespace ZephonEngine;

constexpr int kRecords = 100'000;
constexpr int kRuns = 5;

/// Builds the same two maps: from file to record, and from asset to file.
constexpr const char* kAwkProgram =
    R"({ files[$1] = $0; n = split($4, names, ";"); for (i = 1; i < n; i++) assets[names[i]] = $1 })";

std::string MakeIndex() {
  std::string text;
  for (int i = 0; i < kRecords; ++i) {
    // Record 57 holds units/unit_57.bundle, the MD5 of "57", 1057, three names under Units/57 and
    // shared/common_7.bundle, as 57 % 50 is 7. Each name ends with a semicolon, so awk's split
    // gives four pieces and its loop stops before the empty last one.
    text += fmt::format(
        "units/unit_{0}.bundle\t{1}\t{2}\tUnits/{0}/Body.prefab;Units/{0}/Skin.png;Units/{0}/Idle.anim;"
        "\tshared/common_{3}.bundle;\t\n",
        i, FileUtil::GetMD5OfBytes(std::to_string(i)), 1000 + i, i % 50);
  }
  return text;
}

void FileIndex(benchmark::State& state) {
  test::Sandbox world;
  test::StartEngine();
  const std::string path = world.folder / "FileIndex.bytes";
  host::WriteFile(path, MakeIndex());

  std::shared_ptr<LoadFileIndicesTask> task;
  const double ours = bench::BestSeconds(
      kRuns,
      [&] {
        task->Run();
        if (!world.RunUntil([&] { return task->Finished(); })) throw std::runtime_error("the load did not end");
      },
      [&] {
        // Each timed run gets a task of its own, made here outside the timing.
        task = std::make_shared<LoadFileIndicesTask>(world.folder / "none", path);
        world.RunFrames();
        // The game loads its index into fresh memory, and so does mawk.
        malloc_trim(0);
      });
  // Asks for an asset of the last record, Units/99999/Idle.anim, so that a load that stopped early
  // cannot pass for a fast one.
  if (!task->ResIndices()->HasAssetInfo(fmt::format("Units/{}/Idle.anim", kRecords - 1))) {
    throw std::runtime_error("the lookup is incomplete");
  }

  const std::string command = fmt::format("mawk -F '\\t' '{}' '{}'", kAwkProgram, path);
  const double awk = bench::BestSeconds(kRuns, [&] {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("mawk failed");
  });
  bench::ReportRatio(state, "a 100,000-record file index and its lookup, against mawk", ours, awk, 0.5);
}
BENCHMARK(FileIndex)->Iterations(1);

}  // namespace
