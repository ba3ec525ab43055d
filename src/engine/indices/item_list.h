/*
 * Walks a separated text lazily: each step of the iterator skips separators and cuts out the next
 * item without allocating, so the text must outlive the list, its iterators and its items.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

namespace ZephonEngine {

/// The items of a separated list that are not empty, as a range of views into the list's text. Any thread.
class ItemList {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    Iterator() = default;
    Iterator(std::string_view text, char separator) : rest_(text), separator_(separator) { ++*this; }

    std::string_view operator*() const { return item_; }

    // A run of separators counts as one, so ";a;;b;" split at ';' gives "a" and "b". When nothing
    // but separators is left, find_first_not_of gives npos, which std::min cuts to the length of
    // the rest, and the item becomes a view with null data.
    Iterator& operator++() {
      rest_.remove_prefix(std::min(rest_.find_first_not_of(separator_), rest_.size()));
      item_ = rest_.empty() ? std::string_view() : rest_.substr(0, rest_.find(separator_));
      rest_.remove_prefix(item_.size());
      return *this;
    }
    Iterator operator++(int) {
      const Iterator before = *this;
      ++*this;
      return before;
    }

    // Compares places, not texts: equal items at two places differ, and the null data of a
    // finished iterator matches end().
    bool operator==(const Iterator& other) const { return item_.data() == other.item_.data(); }

   private:
    std::string_view item_;
    std::string_view rest_;
    char separator_ = 0;
  };

  using value_type = std::string_view;
  using const_iterator = Iterator;

  ItemList(std::string_view text, char separator) : text_(text), separator_(separator) {}

  Iterator begin() const { return {text_, separator_}; }
  Iterator end() const { return {}; }
  bool empty() const { return begin() == end(); }
  std::size_t size() const { return std::distance(begin(), end()); }

 private:
  std::string_view text_;
  char separator_;
};

}  // namespace ZephonEngine
