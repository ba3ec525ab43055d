/*
 * Runs the client and turns an exception into an exit status: 2 for a UsageError, 1 for any other
 * std::exception.
 */
#include <cstdio>

#include "app/client.h"

int main(int argc, char** argv) {
  try {
    const std::optional<app::Options> options = app::Options::Parse(argc, argv);
    return options ? app::RunClient(*options) : app::kQuit;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "palemoor: %s\n", error.what());
    return dynamic_cast<const app::UsageError*>(&error) ? app::kBadUsage : app::kFailed;
  }
}
