#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace ZephonEngine {

/// Entries that carry their own names, `NameOf(entry)`, kept in the order in which the names first came and found by
/// one hash probe. No name is stored twice and no entry costs an allocation, which is what large indices need.
///
/// Adding invalidates pointers to entries, and an entry must not be renamed. Readers may share it; a writer may not.
template <class Entry, auto NameOf>
class NamedList {
 public:
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  /// Null when there is none.
  const Entry* Find(std::string_view name) const {
    if (slots_.empty()) return nullptr;
    const Slot& slot = slots_[SlotOf(name, Hash(name))];
    return slot.position == kVacant ? nullptr : &entries_[slot.position];
  }
  Entry* Find(std::string_view name) { return const_cast<Entry*>(std::as_const(*this).Find(name)); }

  /// Appends the entry, or puts it in the place of the one of the same name.
  Entry& Put(Entry entry) {
    if (SlotsFor(size() + 1) > slots_.size()) Rehash(size() + 1);
    const std::string_view name = std::invoke(NameOf, entry);
    const std::uint32_t hash = Hash(name);
    Slot& slot = slots_[SlotOf(name, hash)];
    if (slot.position != kVacant) return entries_[slot.position] = std::move(entry);
    entries_.push_back(std::move(entry));
    slot = {hash, static_cast<std::uint32_t>(size() - 1)};
    return entries_.back();
  }

  void Reserve(std::size_t count) {
    entries_.reserve(count);
    if (SlotsFor(count) > slots_.size()) Rehash(count);
  }

  void Clear() { *this = {}; }

 private:
  static constexpr std::uint32_t kVacant = UINT32_MAX;
  static constexpr std::size_t kFewestSlots = 8;

  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t position = kVacant;
  };

  static std::uint32_t Hash(std::string_view name) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
  }

  /// A third of the slots stay vacant, so that a probe is short and always ends.
  static std::size_t SlotsFor(std::size_t count) { return count + count / 2 + 1; }

  /// Where the name is, or would go.
  std::size_t SlotOf(std::string_view name, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.position == kVacant) return at;
      if (slot.hash == hash && std::invoke(NameOf, entries_[slot.position]) == name) return at;
    }
  }

  void Rehash(std::size_t count) {
    std::vector<Slot> slots(std::bit_ceil(std::max(SlotsFor(count), kFewestSlots)));
    const std::size_t mask = slots.size() - 1;
    for (const Slot& slot : slots_) {
      if (slot.position == kVacant) continue;
      std::size_t at = slot.hash & mask;
      while (slots[at].position != kVacant) at = (at + 1) & mask;
      slots[at] = slot;
    }
    slots_ = std::move(slots);
  }

  std::vector<Entry> entries_;
  std::vector<Slot> slots_;
};

}  // namespace ZephonEngine
