/*
 * Lists the anchors of a template and, on loading, points each anchor back at the template.
 */
#include "presentation/effects/anchors.h"

#include "host/base/type.h"

namespace Zyl {

void AnchorObject::Describe(host::Type<AnchorObject>& type) {
  type.Authored("_description", &AnchorObject::_description);
}

ZylTemplate* AnchorObject::Owner() const { return mOwner.Get(); }

void ZylTemplate::Describe(host::Type<ZylTemplate>& type) {
  type.Authored("_anchors", &ZylTemplate::_anchors);
  type.Property("Anchors", &ZylTemplate::_anchors);
}

int ZylTemplate::GetAnchors(std::vector<std::shared_ptr<AnchorObject>>& list) const {
  list.insert(list.end(), _anchors.begin(), _anchors.end());
  // Counts only what this template appended, null entries included, and not what the list held
  // before.
  return static_cast<int>(_anchors.size());
}

void ZylTemplate::OnLoaded() {
  for (const auto& anchor : _anchors) {
    if (anchor) anchor->mOwner = this;
  }
}

}  // namespace Zyl
