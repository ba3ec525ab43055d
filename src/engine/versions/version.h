#pragma once

#include <string>
#include <string_view>
#include <tuple>

namespace ZephonEngine {

/// A version major.mid.min. Any thread.
///
/// There is one object per text, which the world owns, and versions are passed as pointers; null is "absent". The
/// selection of index records tells "the same version" by identity, so "1.2.3" and "01.2.3" are not the same.
class Version {
 public:
  /// A negative part is logged, and kept.
  Version(int major, int mid, int min);
  Version(const Version&) = delete;
  Version& operator=(const Version&) = delete;

  /// The version of the text "0.0.0".
  static const Version* Empty() { return &s_Empty; }
  static bool IsNullOrEmpty(const Version* version) { return !version || version == Empty(); }

  /// Null unless the text is three numbers, none negative, with a "." between them.
  static const Version* FromString(std::string_view text);
  static const Version* FromInt(int major, int mid, int min) { return FromString(ToString(major, mid, min)); }
  static bool IsVersion(std::string_view text, int& major, int& mid, int& min);

  int MajorVersion() const { return m_MajorVersion; }
  int MidVersion() const { return m_MidVersion; }
  int MinVersion() const { return m_MinVersion; }

  std::string ToString() const { return ToString(m_MajorVersion, m_MidVersion, m_MinVersion); }
  static std::string ToString(int major, int mid, int min);

  /// Orders by value. There is no `==`, on purpose.
  auto operator<=>(const Version& other) const {
    return std::tie(m_MajorVersion, m_MidVersion, m_MinVersion) <=>
           std::tie(other.m_MajorVersion, other.m_MidVersion, other.m_MinVersion);
  }

 private:
  constexpr Version() = default;

  static const Version s_Empty;

  int m_MajorVersion = 0;
  int m_MidVersion = 0;
  int m_MinVersion = 0;
};

}  // namespace ZephonEngine
