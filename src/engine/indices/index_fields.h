#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/base/log.h"
#include "host/base/text.h"

// What the records of the three indices share. Any thread.
namespace ZephonEngine {

/// The first pieces of a text, found without allocating. Those that the text lacks are empty.
template <std::size_t kWanted>
class Fields {
 public:
  Fields(std::string_view text, char separator) {
    while (count_ < kWanted) {
      const std::size_t end = text.find(separator);
      pieces_[count_++] = text.substr(0, end);
      if (end == text.npos) break;
      text.remove_prefix(end + 1);
    }
  }

  std::size_t Count() const { return count_; }
  std::string_view operator[](std::size_t index) const { return pieces_[index]; }

 private:
  std::array<std::string_view, kWanted> pieces_;
  std::size_t count_ = 0;
};

/// Whether a line, or an entry, has enough fields and a name to make a record of class `record`. Logs why not.
template <std::size_t kWanted>
bool IsRecord(std::string_view record, std::string_view line, const Fields<kWanted>& fields, std::size_t least) {
  if (line.empty()) return false;
  if (fields.Count() < least) {
    host::SharedLog::Error("Error {} Small than Min_Property: {}", record, line);
    return false;
  }
  if (fields[0].empty()) host::SharedLog::Error("Error {} Empty or Null Name: {}", record, line);
  return !fields[0].empty();
}

/// The number in an entry that is worthless without it. Throws `std::invalid_argument`.
inline int RequiredNumber(std::string_view number, std::string_view entry) {
  if (const std::optional<int> value = host::ParseInt(number)) return *value;
  throw std::invalid_argument(fmt::format("malformed index entry '{}'", entry));
}

/// Whether a record of class `record` may take that name. Logs why not.
inline bool IsNewName(std::string_view record, std::string_view name) {
  if (name.empty()) host::SharedLog::Warning("Trying to set null or empty fileName in {}", record);
  return !name.empty();
}

}  // namespace ZephonEngine
