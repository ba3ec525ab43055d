/*
 * Describes an asset's name both as authored content and as a property.
 */
#include "host/base/asset.h"

#include "host/base/type.h"

namespace host {

void Asset::Describe(Type<Asset>& type) {
  type.Authored("name", &Asset::name_);
  type.Property("Name", &Asset::Name, &Asset::SetName);
}

}  // namespace host
