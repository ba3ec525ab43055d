#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "host/base/event.h"
#include "host/base/object.h"

namespace host {

/// The player's key-value settings, in a file of the private folder. Changes reach the disk by the end of the frame,
/// and a crash leaves the old file or the new one. Main thread only.
///
/// A key holds one value of one type; read as another type, it gives the fallback.
class Preferences {
 public:
  static void Describe(Type<Preferences>& type);

  Preferences();
  ~Preferences();

  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);

  static void SetString(std::string_view key, std::string value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes the changes now. A failure is logged, and they go out with the next change or save.
  static void Save();

  static std::string FilePath();

 private:
  using Stored = std::variant<std::string, int, float>;
  using Entries = std::map<std::string, Stored, std::less<>>;

  static Entries Parse(std::string_view text);
  static std::string Serialize(const Entries& entries);
  template <class T>
  static const T* Find(std::string_view key);
  static void Set(std::string_view key, Stored value);

  void Load();
  void MarkChanged() { unsaved_ = save_due_ = true; }
  void Flush();

  const std::string path_ = FilePath();
  Entries entries_;
  Subscription frame_end_;
  bool unsaved_ = false;
  bool save_due_ = false;
};

}  // namespace host
