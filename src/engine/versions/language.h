#pragma once

#include <string>
#include <string_view>

namespace ZephonEngine {

/// The language tag of an index record, which is not the player's display language. There are three constant objects,
/// passed as pointers and compared by identity; null is "absent". Any thread.
class Language {
 public:
  Language(const Language&) = delete;
  Language& operator=(const Language&) = delete;

  static const Language* Invariant() { return &s_Invariant; }
  static const Language* en_US() { return &s_en_US; }
  /// Null unless the name is exactly "Invariant", "en_US" or "zh_CN".
  static const Language* FromString(std::string_view name);

  static bool IsInvariant(const Language* language) { return language == Invariant(); }
  static bool IsNullOrInvariant(const Language* language) { return !language || IsInvariant(language); }

  std::string_view Name() const { return m_Name; }
  std::string ToString() const { return std::string(m_Name); }

 private:
  constexpr explicit Language(std::string_view name) : m_Name(name) {}

  static const Language s_Invariant;
  static const Language s_en_US;
  static const Language s_zh_CN;

  std::string_view m_Name;
};

}  // namespace ZephonEngine
