#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "host/base/world.h"
#include "packer/interruption.h"
#include "packer/packer.h"

namespace {

constexpr int kBadInput = 2;

}  // namespace

int main(int argc, char** argv) {
  std::string source;
  std::string package;
  std::string published;
  CLI::App options("Packs a source folder into an app package and the tree that a content server publishes.");
  options.add_option("source", source, "The source folder")->required();
  options.add_option("--package", package, "Where the app package goes")->required();
  options.add_option("--published", published, "Where the content server's tree goes");
  try {
    options.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return options.exit(error) == 0 ? 0 : kBadInput;
  }

  // A write beyond a limit on file sizes then fails as on a full disk, and the pack can say so and clean up.
  std::signal(SIGXFSZ, SIG_IGN);
  packer::StopCleanlyOnSignals();
  packer::ConsoleProgress progress(stderr);
  try {
    const host::World world;
    packer::PackFolders(source, package, published, progress);
  } catch (const std::exception& error) {
    progress.End();
    std::fprintf(stderr, "palemoor-pack: %s\n", error.what());
    return kBadInput;
  }
}
