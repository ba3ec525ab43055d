#pragma once

#include <memory>
#include <string>

#include "host/graphics/sprite.h"
#include "host/scene/scene_object.h"

/// The built-in resources of the update window, which needs no bundle. Main thread only.
struct GameUpdateViewResLoader {
  // These throw `std::runtime_error` when there is no such resource.
  static std::string GetText(const std::string& path);
  static std::shared_ptr<host::SceneObject> LoadTemplate(const std::string& path);

  /// Lets go of the sprite, and so of a texture that nothing else uses.
  static void ReleaseSprite(std::shared_ptr<host::Sprite>& sprite);
};
