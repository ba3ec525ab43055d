/*
 * Enters the text asset and the load functions of the built-in resources and scenes into the type
 * registry.
 */
#include "host/assets/asset_types.h"

#include "host/assets/built_in.h"
#include "host/assets/scene_loader.h"
#include "host/assets/text_asset.h"
#include "host/base/type.h"

namespace host {

void RegisterAssetTypes(TypeRegistry& types) {
  types.Add<TextAsset, Asset>("Host.TextAsset").Property("Bytes", &TextAsset::Bytes);
  // A lambda, since `Load` is a template; its default class accepts every object.
  types.AddStatic<BuiltIn>("Host.BuiltIn").Static("Load", [](std::string_view path) { return BuiltIn::Load(path); });
  types.AddStatic<SceneLoader>("Host.SceneLoader").Static("Load", &SceneLoader::Load);
}

}  // namespace host
