#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/graphics/renderer.h"
#include "host/gui/rect_transform.h"

// Components that change a look by swapping materials. Main thread only.

/// Clips particle effects to a rectangle of the UI, by giving them materials whose shader knows that area.
class EffectClip final : public host::Component {
 public:
  struct Effect {
    static void Describe(host::Type<Effect>& type);

    host::Ref<host::Renderer> renderer;
    std::shared_ptr<host::Material> material;
  };

  static void Describe(host::Type<EffectClip>& type);

  /// Does nothing without the rectangle, or without an object of that name.
  void Init(const std::optional<std::string>& canvasName, host::Ref<host::RectTransform> rect);
  /// Gives back the materials from before the first `Init`.
  void Revert();

  std::vector<Effect> effects;

 private:
  std::vector<Effect> oldMaterials;
};

namespace Corvane::UI {

/// Greys the image or raw image on its object, and masks it by a texture's alpha.
class SpriteFX final : public host::Component {
 public:
  static void Describe(host::Type<SpriteFX>& type);

  bool IsGrayscale() const { return isGrayscale; }
  /// Makes a new material every time. The mask, too, takes effect only here.
  void SetIsGrayscale(bool value);

  std::shared_ptr<host::Texture> alphaMask;

 private:
  bool isGrayscale = false;
};

}  // namespace Corvane::UI
