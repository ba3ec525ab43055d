#include <random>

#include "fuzz/targets.h"
#include "support/world_test.h"

namespace {

class DamagedInputTest : public test::WorldTest {};

// A taste of what `make fuzz` does at length. It also shows that each target gets past its parser's front door.
TEST_F(DamagedInputTest, EveryParserTakesItsSeedsAndSurvivesThemDamaged) {
  constexpr int kDamagedCopies = 40;
  std::mt19937 random;
  for (const fuzz::Target& target : fuzz::Targets()) {
    const std::vector<std::string> seeds = target.seeds();
    ASSERT_GT(std::ranges::count_if(seeds, target.run), std::ssize(seeds) / 2) << target.name;
    for (int i = 0; i < kDamagedCopies; ++i) {
      std::string input = seeds[random() % seeds.size()];
      input[random() % input.size()] = static_cast<char>(random());
      target.run(input);
      target.run(input.substr(0, random() % input.size()));
    }
    ClearLog();
  }
}

}  // namespace
