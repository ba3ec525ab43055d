#include "host/motion/stepped.h"

#include <map>
#include <vector>

#include "host/base/game_time.h"
#include "host/base/log.h"
#include "host/base/world.h"

namespace host {

/// The running components of each phase, in the order of enabling. One that has left leaves a hole until the next walk.
class Stepped::Lists {
 public:
  void Add(Stepped& component) {
    const auto [entry, is_new] = lists_.try_emplace(component.phase_);
    List& list = entry->second;
    if (is_new) FrameLoop::Subscribe(component.phase_, [&list] { Run(list); });
    component.slot_ = list.size();
    list.push_back(&component);
  }

  void Remove(const Stepped& component) { lists_.at(component.phase_)[component.slot_] = nullptr; }

 private:
  using List = std::vector<Stepped*>;

  static void Run(List& list) {
    if (std::erase(list, nullptr) > 0) {
      for (std::size_t slot = 0; Stepped * component : list) component->slot_ = slot++;
    }
    const float seconds = Time::DeltaTime();
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
      if (Stepped* component = list[i]) LogExceptions([&] { component->Step(seconds); });
    }
  }

  std::map<FramePhase, List> lists_;
};

void Stepped::OnEnable() { World::Get<Lists>().Add(*this); }

void Stepped::OnDisable() { World::Get<Lists>().Remove(*this); }

}  // namespace host
