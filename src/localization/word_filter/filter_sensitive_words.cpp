/*
 * Finds listed words and hidden characters in a text and rewrites the text in place. `Initialize`
 * builds a word index keyed by first UTF-16 unit and a flat list of hidden characters, and the two
 * `IsContain` methods read them without changing them. Words are compared in UTF-16 units and
 * hidden characters as whole code points, so each search converts the text in its own way.
 * `Describe` wraps the methods so that scripts may pass a null text.
 */
#include "localization/word_filter/filter_sensitive_words.h"

#include "host/base/text.h"
#include "host/base/type.h"
#include "host/base/world.h"

void FilterSensitiveWords::Describe(host::Type<FilterSensitiveWords>& type) {
  using Self = FilterSensitiveWords;
  using Text = std::optional<std::string>;
  type.StaticProperty("Instance", &Instance);
  type.Property("ReplaceValue", &Self::ReplaceValue, &Self::SetReplaceValue);
  type.Field("HideValue", &Self::hideValue);
  type.Method("Initialize", [](Self& self, const Text& words, const Text& hidden) {
    self.Initialize(words.value_or(""), hidden.value_or(""));
  });
  // A null text gives false and leaves `word` as it was, since the search that would set it does
  // not run.
  type.Method("IsContainSensitiveWords", [](Self& self, Text& text, std::string* word) {
    return text && self.IsContainSensitiveWords(*text, *word);
  });
  type.Method("IsContainHideWords", [](Self& self, Text& text) { return text && self.IsContainHideWords(*text); });
}

FilterSensitiveWords& FilterSensitiveWords::Instance() { return host::World::Get<FilterSensitiveWords>(); }

void FilterSensitiveWords::Initialize(std::string_view sensitiveWordsText, std::string_view hideWordsText) {
  keyDict.clear();
  for (const std::string_view line : host::Split(sensitiveWordsText, '\n')) {
    const std::size_t first = line.find_first_not_of('\r');
    if (first == line.npos) continue;
    // Carriage returns are cut from both ends, so lists with Windows line ends work. For "bad\r",
    // `first` is 0 and the last kept index is 2, so 2 + 1 - 0 = 3 units remain. The skip above
    // guarantees a non-empty word, which `front()` needs.
    std::u16string word = host::ToUtf16(line.substr(first, line.find_last_not_of('\r') + 1 - first));
    // The key is read before `push_back` moves the word out, and `std::move` alone changes
    // nothing.
    keyDict[word.front()].push_back(std::move(word));
  }
  hideWordsList.clear();
  while (!hideWordsText.empty()) {
    // `TakeCodePoint` shortens the view, which is what ends the loop. Only line feeds are left
    // out, so a space in the list becomes a hidden character.
    if (const char32_t character = host::TakeCodePoint(hideWordsText); character != U'\n') hideWordsList += character;
  }
}

bool FilterSensitiveWords::IsContainSensitiveWords(std::string& text, std::string& SensitiveWords) const {
  std::u16string units = host::ToUtf16(text);
  const std::u16string* last = nullptr;
  for (std::size_t i = 0; i < units.size();) {
    const std::u16string* const word = WordAtStartOf(std::u16string_view(units).substr(i));
    if (word) std::fill_n(units.begin() + i, (last = word)->size(), replaceValue);
    // A match is skipped whole, so matches never overlap. With "ab" and "bc" listed, "abc" becomes
    // "**c" and the word given back is "ab".
    i += word ? word->size() : 1;
  }
  // The output is cleared when nothing matched, so no word from an earlier call stays in it.
  SensitiveWords = last ? host::FromUtf16(*last) : "";
  if (last) text = host::FromUtf16(units);
  return last != nullptr;
}

bool FilterSensitiveWords::IsContainHideWords(std::string& text) const {
  // `hideValue` may be longer or shorter than what it replaces, so the result grows in a string of
  // its own, and the caller's text changes only after a hit.
  std::string kept;
  bool found = false;
  for (std::string_view rest = text; !rest.empty();) {
    const char32_t character = host::TakeCodePoint(rest);
    if (hideWordsList.find(character) == hideWordsList.npos) {
      host::AppendCodePoint(kept, character);
    } else {
      kept += hideValue;
      found = true;
    }
  }
  if (found) text = std::move(kept);
  return found;
}

std::string FilterSensitiveWords::ReplaceValue() const { return host::FromUtf16({&replaceValue, 1}); }

void FilterSensitiveWords::SetReplaceValue(std::string_view character) {
  const std::u16string units = host::ToUtf16(character);
  // An empty text fails too, and so does an emoji that takes two units. One unit for one keeps the
  // masked text as long as the units it was matched on.
  if (units.size() != 1) throw std::invalid_argument("the mask must be one character");
  replaceValue = units.front();
}

// The text must not be empty, because `front()` is read unchecked; the caller's loop sees to that.
// The result points into `keyDict` and holds until the next `Initialize`.
const std::u16string* FilterSensitiveWords::WordAtStartOf(std::u16string_view text) const {
  const auto filed = keyDict.find(text.front());
  if (filed == keyDict.end()) return nullptr;
  const auto word =
      std::ranges::find_if(filed->second, [&](const std::u16string& one) { return text.starts_with(one); });
  return word == filed->second.end() ? nullptr : &*word;
}
