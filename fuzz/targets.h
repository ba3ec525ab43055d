#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// One fuzz target for each kind of thing that the client parses from outside.
namespace fuzz {

struct Target {
  std::string_view name;
  /// Sound inputs to start from, mostly out of the sample content.
  std::vector<std::string> (*seeds)();
  /// Whether the input was accepted. It needs a `test::Sandbox`, and lets out no exception that the parser's callers
  /// would not expect.
  bool (*run)(const std::string& input);
};

std::span<const Target> Targets();

}  // namespace fuzz
