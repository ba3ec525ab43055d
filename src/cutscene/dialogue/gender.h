#pragma once

#include <string_view>
#include <vector>

namespace Corvane::AnimatedDialogue {

/// The gender of the first actor of that id; `Male` for an empty or unknown one.
template <class Actor>
typename Actor::GenderType GenderOf(const std::vector<Actor>& actors, std::string_view id) {
  for (const Actor& actor : actors) {
    if (!id.empty() && actor.Id() == id) return actor.Gender();
  }
  return Actor::GenderType::Male;
}

}  // namespace Corvane::AnimatedDialogue
