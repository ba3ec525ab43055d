/*
 * Turns a provider's transforms into anchor joints for one template, and describes both components
 * to the host.
 */
#include "presentation/effects/external_anchors.h"

#include "host/base/type.h"

namespace Zyl {

void ZylExternalAnchorsProviderBase::Describe(host::Type<ZylExternalAnchorsProviderBase>& type) {
  type.Method("GetAnchorTransformList", &ZylExternalAnchorsProviderBase::GetAnchorTransformList);
}

void ZylExternalAnchors::Describe(host::Type<ZylExternalAnchors>& type) {
  type.Authored("_template", &ZylExternalAnchors::_template);
  type.Authored("_provider", &ZylExternalAnchors::_provider);
}

std::vector<std::shared_ptr<AnchorJointImpl>> ZylExternalAnchors::GetJointList(
    const std::shared_ptr<AnchorObject>& anchor) const {
  std::vector<std::shared_ptr<AnchorJointImpl>> joints;
  // Tested before the provider is asked, since asking can launch projectiles. Templates are
  // compared by address.
  if (!anchor || anchor->Owner() != _template.get() || !_provider) return joints;
  // No answer and an empty answer both give an empty list, so callers can't tell them apart.
  if (const auto transforms = _provider->GetAnchorTransformList(anchor->Name())) {
    for (const auto& transform : *transforms) joints.push_back(std::make_shared<AnchorJointImpl>(anchor, transform));
  }
  return joints;
}

}  // namespace Zyl
