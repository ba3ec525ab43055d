#pragma once

#include <map>
#include <vector>

#include "host/scene/component.h"

namespace host {

/// The components that get one per-frame callback, in execution order. Joining and leaving take constant time and are
/// allowed during a walk. The stage's own.
class CallbackList {
 public:
  explicit CallbackList(FrameCallback callback) : index_(static_cast<int>(callback)) {}

  void Add(Component& component);
  /// Does nothing for a component that is not listed.
  void Remove(Component& component);
  bool Empty() const { return count_ == 0; }

  /// Calls each, logging what it throws. One that joins the group being walked waits for the next walk.
  void Run(void (Component::*callback)());

 private:
  /// The components of one execution order. One that has left leaves a hole.
  struct Group {
    std::vector<Component*> components;
    std::size_t holes = 0;
  };

  void CloseHoles(Group& group) const;

  int index_;
  std::map<int, Group> groups_;
  std::size_t count_ = 0;
  bool walking_ = false;
};

}  // namespace host
