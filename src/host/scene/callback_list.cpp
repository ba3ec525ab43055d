/*
 * Keeps components in groups by execution order and calls one callback on each, while they may
 * join and leave in mid-walk. A component remembers its slot, so Remove can blank the entry
 * without a search; Add or Run closes the holes later.
 */
#include "host/scene/callback_list.h"

#include "host/base/log.h"

namespace host {

void CallbackList::Add(Component& component) {
  Group& group = groups_[component.traits_.execution_order];
  // Closing holes shifts entries, which would upset a walk in progress. With 5 slots and 3 holes,
  // 3 > 2 closes them, and the newcomer gets slot 2.
  if (!walking_ && group.holes > group.components.size() / 2) CloseHoles(group);
  component.list_slots_[index_] = static_cast<int>(group.components.size());
  group.components.push_back(&component);
  ++count_;
}

void CallbackList::Remove(Component& component) {
  const int slot = std::exchange(component.list_slots_[index_], Component::kNotListed);
  if (slot == Component::kNotListed) return;
  Group& group = groups_[component.traits_.execution_order];
  group.components[slot] = nullptr;
  ++group.holes;
  --count_;
}

void CallbackList::Run(void (Component::*callback)()) {
  walking_ = true;
  for (auto& [order, group] : groups_) {
    if (group.holes > 0) CloseHoles(group);
    // The count is taken beforehand to leave out newcomers, and entries are reached by index
    // because a callback may make the vector grow and move.
    for (std::size_t i = 0, count = group.components.size(); i < count; ++i) {
      if (Component* component = group.components[i]) LogExceptions([&] { (component->*callback)(); });
    }
  }
  walking_ = false;
}

void CallbackList::CloseHoles(Group& group) const {
  std::erase(group.components, nullptr);
  group.holes = 0;
  for (int slot = 0; Component * component : group.components) component->list_slots_[index_] = slot++;
}

}  // namespace host
