#include "host/base/text.h"
#include "localization/word_filter/filter_sensitive_words.h"
#include "support/bench.h"

namespace {

constexpr char32_t kFirstIdeograph = 0x4E00;

double SecondsToMask(int words) {
  std::string list, text;
  for (int i = 0; i < words; ++i) {
    host::AppendCodePoint(list, kFirstIdeograph + i);
    list += "xy\n";
  }
  // Every character of it starts a word of the long list, and now and then the word goes on.
  for (int i = 0; text.size() < 1024; ++i) {
    host::AppendCodePoint(text, kFirstIdeograph + i * 29 % 10'000);
    if (i % 10 == 0) text += "xy";
  }
  FilterSensitiveWords filter;
  filter.Initialize(list, "");
  return bench::SecondsPerCall([&] {
    std::string masked = text, word;
    benchmark::DoNotOptimize(filter.IsContainSensitiveWords(masked, word));
  });
}

void MaskingAgainstManyWords(benchmark::State& state) {
  bench::ReportRatio(state, "masking 1 KB against 10,000 words, against 100", SecondsToMask(10'000), SecondsToMask(100),
                     3);
}
BENCHMARK(MaskingAgainstManyWords)->Iterations(1);

}  // namespace
