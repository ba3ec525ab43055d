#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/base/object.h"

/// Masks the words that players may not type, and takes out the characters that may not appear at all. The scripts
/// supply both lists; until then it finds nothing. It outlives a restart. Main thread only.
class FilterSensitiveWords final : public host::Object {
 public:
  static void Describe(host::Type<FilterSensitiveWords>& type);

  static FilterSensitiveWords& Instance();

  /// Replaces both lists. The first has a word to a line; of the second every character counts but the line feeds.
  void Initialize(std::string_view sensitiveWordsText, std::string_view hideWordsText);

  /// Masks each UTF-16 unit of every listed word, and gives the last of them. Letter case matters, and of two words
  /// that start at one place the one listed first wins.
  bool IsContainSensitiveWords(std::string& text, std::string& SensitiveWords) const;
  /// Puts `hideValue` in the place of every hidden character.
  bool IsContainHideWords(std::string& text) const;

  std::string ReplaceValue() const;
  /// Throws `std::invalid_argument` unless it is one UTF-16 unit.
  void SetReplaceValue(std::string_view character);

  std::string hideValue;

 private:
  /// Null when the text begins with none.
  const std::u16string* WordAtStartOf(std::u16string_view text) const;

  /// By their first characters, so that a place in a text tries only the words that can start there.
  std::unordered_map<char16_t, std::vector<std::u16string>> keyDict;
  /// Whole characters, so that hiding one emoji does not take half of every other.
  std::u32string hideWordsList;
  char16_t replaceValue = u'*';
};
