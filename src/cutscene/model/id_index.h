#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/base/log.h"
#include "host/base/text.h"

namespace Corvane::Cutscence {

/// Things by their authored ids. Of two with one id the first is kept, and an error line names it. Main thread only.
template <class T>
class IdIndex {
 public:
  /// `kind` is a literal that says in that line what the things are.
  explicit IdIndex(std::string_view kind) : kind_(kind) {}

  /// False, after the error line, for an id that is taken.
  bool Admits(std::string_view id) const {
    if (!entries_.contains(id)) return true;
    host::Log::Error("[Cutscene] Duplicate {} \"{}\": the first is kept", kind_, id);
    return false;
  }

  void Add(const std::string& id, T value) {
    if (!Admits(id)) return;
    entries_.emplace(id, std::move(value));
    ids_.push_back(id);
  }

  /// An empty `T` for an unknown id.
  T Find(std::string_view id) const {
    const auto found = entries_.find(id);
    return found == entries_.end() ? T() : found->second;
  }

  /// In the order of adding.
  const std::vector<std::string>& Ids() const { return ids_; }

  void Clear() {
    entries_.clear();
    ids_.clear();
  }

 private:
  std::string_view kind_;
  host::TextMap<T> entries_;
  std::vector<std::string> ids_;
};

}  // namespace Corvane::Cutscence
