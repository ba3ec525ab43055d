#pragma once

#include <unordered_map>

/// A map of maps. Its `[]` makes the inner map of a new first key. One thread at a time.
template <class Key1, class Key2, class Value>
class MultiKeyDictionary : public std::unordered_map<Key1, std::unordered_map<Key2, Value>> {
 public:
  /// Never adds anything.
  bool ContainsKey(const Key1& key1, const Key2& key2) const {
    const auto inner = this->find(key1);
    return inner != this->end() && inner->second.contains(key2);
  }
};
