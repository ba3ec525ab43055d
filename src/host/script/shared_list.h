#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <optional>
#include <stdexcept>
#include <vector>

#include "host/base/type.h"
#include "host/script/script_handles.h"

namespace host {

/// A list that C++ and scripts hold together and change in place, where an array table would be a copy. Positions count
/// from 0. Hold it in a `std::shared_ptr`, and register each instantiation. Main thread only.
template <class T>
class SharedList final : public Object {
 public:
  static void Describe(Type<SharedList>& type) {
    type.template Constructor<>();
    type.template Constructor<std::vector<T>>();
    type.Property("Count", &SharedList::Count);
    type.Method("Get", [](SharedList& self, int index) { return *self.At(index); });
    type.Method("Set", [](SharedList& self, int index, T item) { *self.At(index) = std::move(item); });
    type.Method("Add", [](SharedList& self, T item) { self.items.push_back(std::move(item)); });
    type.Method("Insert", &SharedList::Insert);
    type.Method("Remove", &SharedList::Remove);
    type.Method("RemoveAt", [](SharedList& self, int index) { self.items.erase(self.At(index)); });
    type.Method("Clear", [](SharedList& self) { self.items.clear(); });
    type.Method("IndexOf", &SharedList::IndexOf);
    type.Method("Contains", [](SharedList& self, const T& item) { return self.IndexOf(item) >= 0; });
    type.Method("Find", &SharedList::Find);
    type.Method("Sort", &SharedList::Sort);
    type.Method("ToTable", [](SharedList& self) { return self.items; });
  }

  SharedList() = default;
  explicit SharedList(std::vector<T> initial) : items(std::move(initial)) {}

  int Count() const { return static_cast<int>(items.size()); }

  /// -1 when it is not there.
  int IndexOf(const T& item) const {
    const auto found = std::ranges::find(items, item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
  }

  void Insert(int index, T item) { items.insert(index == Count() ? items.end() : At(index), std::move(item)); }

  /// The first that is equal; false when there is none.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) items.erase(At(index));
    return index >= 0;
  }

  std::vector<T> items;

 private:
  typename std::vector<T>::iterator At(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("the list has no such position");
    return items.begin() + index;
  }

  // These two work on a copy, since the script's function may change the list.
  std::optional<T> Find(const ScriptFunction& matches) const {
    for (const T& item : std::vector<T>(items)) {
      const Value verdict = matches.Call<Value>(item);
      if (!verdict.IsNil() && verdict != Value(false)) return item;
    }
    return std::nullopt;
  }

  /// `compare` gives a negative number when its first argument goes first.
  void Sort(const ScriptFunction& compare) {
    // A linked list's sort stays within bounds even when the comparison contradicts itself.
    std::list<T> sorted(items.begin(), items.end());
    sorted.sort([&](const T& a, const T& b) { return compare.Call<double>(a, b) < 0; });
    items.assign(sorted.begin(), sorted.end());
  }
};

}  // namespace host
