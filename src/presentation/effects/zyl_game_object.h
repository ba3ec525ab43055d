#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/effects/anchor_joint.h"
#include "presentation/effects/zyl_component.h"

namespace Zyl {

/// Makes its object an owner of effects: it knows where the anchors sit on its body, and which handlers answer the
/// events that it is sent. Main thread only.
class ZylGameObject final : public host::Component {
 public:
  using Components = std::vector<std::shared_ptr<ZylComponent>>;
  using Targets = std::vector<host::Ref<ZylGameObject>>;

  /// Events that raise events stop at this depth, with an error line.
  static constexpr int kMaxEventDepth = 32;

  static void Describe(host::Type<ZylGameObject>& type);

  ZylTemplate* Template() const { return _template.get(); }
  const Components& GetComponents() const { return _components; }
  /// Meant for an owner that is not active yet: on any other it also logs an error.
  void SetComponents(Components components);
  /// Whether the component is there, and is made for this owner's template.
  bool Fits(const ZylComponent* component) const { return component && component->Template() == Template(); }

  bool HasTag(std::string_view tag) const;
  /// Null when it has no joint for the anchor.
  std::shared_ptr<AnchorJointImpl> GetJoint(const AnchorObject* anchor) const;
  /// Throws `std::invalid_argument` for anything but an anchor asset.
  std::shared_ptr<AnchorJointImpl> GetJoint(const Anchor* anchor) const;

  /// Has this owner's handlers of the event act on those owners in place of itself. No targets undo that.
  void SpecifyEventTargets(std::string_view event, Targets targets);
  /// Runs this owner's handlers of the event now: on `target`, or else on the event's targets, or else on itself. What
  /// an action throws is logged.
  void SendEvent(std::string_view event, ZylGameObject* target = nullptr);

 private:
  void Start() override;
  void OnDestroy() override;

  void Dispatch(std::string_view event, ZylGameObject& target) const;

  std::shared_ptr<ZylTemplate> _template;
  Components _components;
  std::vector<std::string> _tags;
  std::vector<std::shared_ptr<AnchorJointImpl>> _anchorJoints;
  bool _registered = false;
  /// Shared with the dispatches that are walking them.
  host::TextMap<std::shared_ptr<const Targets>> mEventTargets;
};

}  // namespace Zyl
