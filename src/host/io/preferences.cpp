/*
 * Keeps typed key-value settings in a map and mirrors them to a text file. The constructor loads
 * the file, getters read the map alone, and a setter changes the map and marks it as changed.
 * `Flush` then writes the whole map at the end of the frame, on `Save`, or in the destructor. The
 * static functions all work on the one instance that `World` holds.
 */
#include "host/io/preferences.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/base/log.h"
#include "host/base/text.h"
#include "host/base/type.h"
#include "host/base/world.h"
#include "host/io/url.h"
#include "host/scene/frame_loop.h"

// The file has one line a key: "<type> <key> <value>". Keys and texts are percent-encoded, since scripts may keep any
// bytes in them.
namespace host {
namespace {

// In the order of the alternatives of `Stored`, because `Serialize` picks the name by the
// variant's index. A reordering of either would mislabel values.
constexpr std::array<std::string_view, 3> kTypeNames = {"string", "int", "float"};

template <class Number>
Number ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be the number: "12x" leaves an "x" behind and throws, as does a value out
  // of range.
  if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("a number is damaged");
  return number;
}

std::string Written(const std::string& text) { return PercentEncode(text); }
// Without a precision, a float is written with the fewest digits that read back as the same value:
// 0.1f as "0.1".
std::string Written(auto number) { return fmt::format("{}", number); }

}  // namespace

void Preferences::Describe(Type<Preferences>& type) {
  // The fallback is optional for the caller; when it is left out, the value is empty or zero, as
  // with the defaults in C++.
  type.Static("GetString", [](std::string_view key, std::optional<std::string> fallback) {
    return GetString(key, fallback.value_or(""));
  });
  type.Static("GetInt",
              [](std::string_view key, std::optional<int> fallback) { return GetInt(key, fallback.value_or(0)); });
  type.Static("GetFloat",
              [](std::string_view key, std::optional<float> fallback) { return GetFloat(key, fallback.value_or(0)); });
  type.Static("SetString", &SetString);
  type.Static("SetInt", &SetInt);
  type.Static("SetFloat", &SetFloat);
  type.Static("HasKey", &HasKey);
  type.Static("DeleteKey", &DeleteKey);
  type.Static("DeleteAll", &DeleteAll);
  type.Static("Save", &Save);
}

Preferences::Preferences() {
  Load();
  frame_end_ = FrameLoop::Subscribe(FramePhase::End, [this] {
    if (save_due_) Flush();
  });
}

Preferences::~Preferences() {
  // The callback holds `this`, so it has to go before the object does.
  FrameLoop::Unsubscribe(FramePhase::End, frame_end_);
  // This late, because scripts still set keys while the scene is torn down.
  Flush();
}

template <class T>
const T* Preferences::Find(std::string_view key) {
  const Entries& entries = World::Get<Preferences>().entries_;
  const auto found = entries.find(key);
  // Null both for a missing key and for a value of another type, so the getters fall back in
  // either case. The pointer is good only until the entry changes.
  return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::Set(std::string_view key, Stored value) {
  Preferences& self = World::Get<Preferences>();
  const auto [entry, added] = self.entries_.try_emplace(std::string(key));
  // A new entry starts as an empty string, so storing "" under a new key would look like no
  // change; `added` makes sure it is saved. The int 1 and the float 1 differ, as variants compare
  // their type first.
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  self.MarkChanged();
}

bool Preferences::HasKey(std::string_view key) { return World::Get<Preferences>().entries_.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  Preferences& self = World::Get<Preferences>();
  // Deleting a key that is not there causes no write.
  if (self.entries_.erase(std::string(key)) > 0) self.MarkChanged();
}

void Preferences::DeleteAll() {
  Preferences& self = World::Get<Preferences>();
  self.entries_.clear();
  self.MarkChanged();
}

void Preferences::Save() { World::Get<Preferences>().Flush(); }

std::string Preferences::FilePath() { return Environment::Current().PrivateFolder() + "/preferences.txt"; }

Preferences::Entries Preferences::Parse(std::string_view text) {
  Entries entries;
  for (const std::string_view line : Split(text, '\n')) {
    // `Serialize` ends each line with a newline, so an empty piece can follow the last one.
    if (line.empty()) continue;
    const std::vector<std::string_view> fields = Split(line, ' ');
    if (fields.size() != 3) throw std::invalid_argument("a line is damaged");
    // "int lives 3" stores the int 3 under "lives". If a key occurs twice, the later line wins.
    // One bad line rejects the whole text, but only this local map is lost with the exception.
    Stored& value = entries[PercentDecode(fields[1])];
    if (fields[0] == kTypeNames[0]) {
      value = PercentDecode(fields[2]);
    } else if (fields[0] == kTypeNames[1]) {
      value = ParseNumber<int>(fields[2]);
    } else if (fields[0] == kTypeNames[2]) {
      value = ParseNumber<float>(fields[2]);
    } else {
      throw std::invalid_argument("a type is unknown");
    }
  }
  return entries;
}

std::string Preferences::Serialize(const Entries& entries) {
  std::string text;
  for (const auto& [key, value] : entries) {
    text += fmt::format("{} {} {}\n", kTypeNames[value.index()], PercentEncode(key),
                        std::visit([](const auto& held) { return Written(held); }, value));
  }
  return text;
}

void Preferences::Load() {
  // No file is the normal state before the first save, so the map just starts empty.
  if (!FileExists(path_)) return;
  try {
    entries_ = Parse(ReadFile(path_));
  } catch (const std::exception& failure) {
    // Set aside, so that the next save does not destroy what might be rescued.
    const std::string kept = path_ + ".damaged";
    std::error_code ignored;
    // This overload reports through the error code instead of throwing, so the constructor
    // completes and the settings start empty.
    std::filesystem::rename(path_, kept, ignored);
    Log::Error("Cannot read the preferences, kept as {}: {}", kept, failure.what());
  }
}

// A failure is logged, not thrown, since the destructor and the end of the frame call this too.
void Preferences::Flush() {
  // Cleared even if the write then fails, so a full disk is not tried again every frame.
  // `unsaved_` stays set in that case, and the next change, `Save` or the destructor tries again.
  save_due_ = false;
  if (!unsaved_) return;
  try {
    ReplaceFile(path_, Serialize(entries_));
    // Only after the replacement has succeeded, or a failed write would count as saved.
    unsaved_ = false;
  } catch (const std::exception& failure) {
    Log::Error("Cannot save the preferences: {}", failure.what());
  }
}

}  // namespace host
