#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace host {

/// Names one handler of one event, for removing it. `None` names nothing.
enum class Subscription : std::uint64_t { None };

/// An ordered list of handlers. Main thread only.
///
/// A handler may add to the event, remove from it, raise it or destroy it. A handler added during a raise first runs
/// in the next; one that has been removed, or whose event is gone, never runs again. Raising does not allocate. An
/// exception from a handler ends the raise and reaches whoever raised.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  /// Appends a handler. An empty one is ignored.
  Subscription Add(Handler handler) {
    if (!handler) return Subscription::None;
    const auto id = static_cast<Subscription>(++last_id_);
    Editable().push_back(std::make_shared<Entry>(id, std::move(handler)));
    return id;
  }

  void Remove(Subscription id) {
    if (!entries_) return;
    Entries& entries = Editable();
    const auto found = std::ranges::find(entries, id, &Entry::id);
    if (found == entries.end()) return;
    // Released only once the list is whole again: what the handler captured may touch this event as it goes.
    const std::shared_ptr<Entry> entry = std::move(*found);
    entry->id = Subscription::None;
    entries.erase(found);
  }

  void Clear() {
    const std::shared_ptr<Entries> entries = std::move(entries_);
    if (!entries) return;
    for (const auto& entry : *entries) entry->id = Subscription::None;
  }

  bool Empty() const { return !entries_ || entries_->empty(); }

  void Raise(Args... args) const {
    const std::shared_ptr<const Entries> entries = entries_;
    if (!entries) return;
    for (const auto& entry : *entries) {
      if (entry->id != Subscription::None) entry->handler(args...);
    }
  }

 private:
  struct Entry {
    Subscription id;
    Handler handler;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  /// The list, copied first when a raise is walking it.
  Entries& Editable() {
    if (!entries_) entries_ = std::make_shared<Entries>();
    if (entries_.use_count() > 1) entries_ = std::make_shared<Entries>(*entries_);
    return *entries_;
  }

  std::shared_ptr<Entries> entries_;
  std::uint64_t last_id_ = 0;
};

}  // namespace host
