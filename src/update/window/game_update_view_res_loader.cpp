/*
 * Reads the window's texts and template from the app's built-in resources, and turns a missing one
 * into an exception that names its path, so callers need no null check.
 */
#include "update/window/game_update_view_res_loader.h"

#include "host/assets/asset_library.h"
#include "host/assets/built_in.h"
#include "host/base/log.h"

std::string GameUpdateViewResLoader::GetText(const std::string& path) {
  host::Log::Info("{}", path);
  std::optional<std::string> text = host::BuiltIn::ReadText(path);
  if (!text) throw std::runtime_error("the app has no text " + path);
  return std::move(*text);
}

std::shared_ptr<host::SceneObject> GameUpdateViewResLoader::LoadTemplate(const std::string& path) {
  std::shared_ptr<host::SceneObject> loaded = host::BuiltIn::Load<host::SceneObject>(path);
  if (!loaded) throw std::runtime_error("the app has no template " + path);
  return loaded;
}

void GameUpdateViewResLoader::ReleaseSprite(std::shared_ptr<host::Sprite>& sprite) {
  // Reset comes first, since this reference would otherwise keep the sprite in use during the
  // sweep.
  sprite.reset();
  host::AssetLibrary::UnloadUnused();
}
