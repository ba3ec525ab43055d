/*
 * Enters the appearance classes in the type registry: the two character asset classes as data
 * assets, the rest as components.
 */
#include "presentation/animation/appearance/appearance_types.h"

#include "host/base/type.h"
#include "presentation/animation/appearance/animate_material_on_event.h"
#include "presentation/animation/appearance/animate_vertex_color.h"
#include "presentation/animation/appearance/character_generator.h"
#include "presentation/animation/appearance/hollowman_death.h"

void RegisterAppearanceTypes(host::TypeRegistry& types) {
  using namespace Corvane::CharacterGeneration;
  types.Add<CharacterLOD1BodyAssets, host::DataAsset>("Corvane.CharacterGeneration.CharacterLOD1BodyAssets");
  types.Add<CharacterLOD1HeadAssets, host::DataAsset>("Corvane.CharacterGeneration.CharacterLOD1HeadAssets");
  types.Add<CharacterGenerator, host::Component>("Corvane.CharacterGeneration.CharacterGenerator");
  // Declared outside any namespace, hence the bare name; AnimateVertexColor on the next line sits
  // in Corvane itself, which the using-directive does not open.
  types.Add<AnimateMaterialOnEvent, host::Component>("AnimateMaterialOnEvent");
  types.Add<Corvane::AnimateVertexColor, host::Component>("Corvane.AnimateVertexColor");
  types.Add<HollowmanDeath, host::Component>("HollowmanDeath");
}
