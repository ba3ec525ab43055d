#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "presentation/effects/anchor_joint.h"

// Anchors that lie outside their owner: on its targets, or on its projectiles. Main thread only.
namespace Zyl {

class ZylExternalAnchorsProviderBase : public host::Component {
 public:
  using Transforms = std::vector<host::Ref<host::Transform>>;

  static void Describe(host::Type<ZylExternalAnchorsProviderBase>& type);

  /// None for an anchor that it has no answer to. Asking may make the objects that it answers with.
  virtual std::optional<Transforms> GetAnchorTransformList(std::string_view anchor) = 0;
};

/// Resolves the anchors of one template through a provider.
class ZylExternalAnchors final : public host::Component {
 public:
  static void Describe(host::Type<ZylExternalAnchors>& type);

  /// A new joint for each transform of the provider's answer. It is not asked about another template's anchor.
  std::vector<std::shared_ptr<AnchorJointImpl>> GetJointList(const std::shared_ptr<AnchorObject>& anchor) const;

 private:
  std::shared_ptr<ZylTemplate> _template;
  host::Ref<ZylExternalAnchorsProviderBase> _provider;
};

}  // namespace Zyl
