/*
 * Changes how renderers and UI graphics look by giving them other materials. EffectClip records
 * each renderer's material before it assigns the clip material, and Revert hands the records back
 * and empties the list. SpriteFX keeps no record: its setter builds a new material from the mask
 * and the flag.
 */
#include "ui/common/material_effects.h"

#include <ranges>

#include "host/base/log.h"
#include "host/base/type.h"
#include "host/gui/image.h"

void EffectClip::Effect::Describe(host::Type<Effect>& type) {
  type.Authored("renderer", &Effect::renderer);
  type.Authored("material", &Effect::material);
}

void EffectClip::Describe(host::Type<EffectClip>& type) {
  type.AuthoredField("effects", &EffectClip::effects);
  type.Method("Init", &EffectClip::Init);
  type.Method("Revert", &EffectClip::Revert);
}

void EffectClip::Init(const std::optional<std::string>& canvasName, host::Ref<host::RectTransform> rect) {
  if (!canvasName || !rect || !host::SceneObject::Find(*canvasName)) return;
  // Otherwise a second call would record the clip materials as the old ones.
  Revert();
  const auto corners = rect->WorldCorners();
  for (const auto& [renderer, material] : effects) {
    if (!renderer || !material) continue;
    oldMaterials.push_back({renderer, renderer->SharedMaterial()});
    // The area is copied at this moment, so a rectangle that moves later needs another Init.
    material->SetVector("_Area", {corners[0].x, corners[0].y, corners[2].x, corners[2].y});
    renderer->SetSharedMaterial(material);
  }
}

void EffectClip::Revert() {
  // Backwards, for a renderer that is listed twice. Its records are then the old material and the
  // first clip material, and the old one must be assigned last.
  for (const auto& [renderer, material] : oldMaterials | std::views::reverse) {
    if (renderer) renderer->SetSharedMaterial(material);
  }
  oldMaterials.clear();
}

namespace Corvane::UI {

void SpriteFX::Describe(host::Type<SpriteFX>& type) {
  type.AuthoredField("alphaMask", &SpriteFX::alphaMask);
  type.Authored("isGrayscale", &SpriteFX::isGrayscale);
  type.Property("IsGrayscale", &SpriteFX::IsGrayscale, &SpriteFX::SetIsGrayscale);
}

void SpriteFX::SetIsGrayscale(bool value) {
  // Kept even when no graphic is found, so IsGrayscale then still reports the new value.
  isGrayscale = value;
  host::Graphic* graphic = Owner().GetComponent<host::Image>();
  if (!graphic) graphic = Owner().GetComponent<host::RawImage>();
  if (!graphic) return host::Log::Warning("{} has script SpriteFX but no Image component!", Name());

  auto material = std::make_shared<host::Material>(host::Shader::Find("Tessaly/UI/SpriteShader"));
  material->SetTexture("_AlphaTex", alphaMask);
  material->SetKeyword("IS_GRAYSCALE", isGrayscale);
  graphic->SetMaterial(std::move(material));
}

}  // namespace Corvane::UI
