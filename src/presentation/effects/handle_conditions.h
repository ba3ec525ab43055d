#pragma once

#include <string>
#include <string_view>

#include "presentation/effects/zyl_game_object.h"

// Authored tests of an owner. Content may hold them, but no handler evaluates one. Main thread only.
namespace Zyl {

class HandleCondition {};

/// What the authoring tools say of a class of condition, which has one as its `kInfo`.
struct HandleConditionInfoAttribute {
  std::string_view Name;
  std::string_view Description;
};

class HandleConditionObject : public host::DataAsset, public HandleCondition {
 public:
  virtual bool Validate(const ZylGameObject& go) const = 0;
};

class HasTagConditionObject final : public HandleConditionObject {
 public:
  static constexpr HandleConditionInfoAttribute kInfo{"Has Tag", "Check if the game object has a specific tag"};

  bool Validate(const ZylGameObject& go) const override { return go.HasTag(_tag); }

  ZylTagAttribute<std::string> _tag;
};

}  // namespace Zyl
