/*
 * Applies a clip's effect to the bound cloth and takes it back when the clip pauses or stops.
 * OnFrame finds the cloth and calls Hold through OnPlay in each frame.
 */
#include "presentation/rendering/cloth/cloth_track.h"

#include "host/base/type.h"

void ClothBehaviour::OnPlay() {
  if (m_TrackBinding) Hold(*m_TrackBinding);
}

void ClothBehaviour::OnFrame(host::SceneObject* bound) {
  host::Cloth* const cloth = bound ? bound->GetComponent<host::Cloth>() : nullptr;
  // When the binding changes, the old cloth is released before the new one is held.
  if (m_TrackBinding != cloth) OnPause();
  m_TrackBinding = cloth;
  OnPlay();
}

void ClothBehaviour::OnPause() {
  if (m_TrackBinding) Release(*m_TrackBinding);
}

void ClothWarmUpBehaviour::Describe(host::Type<ClothWarmUpBehaviour>& type) {
  type.Authored("warmUpFrequency", &ClothWarmUpBehaviour::warmUpFrequency);
}

void ClothWarmUpBehaviour::Hold(host::Cloth& cloth) {
  // Made once per cloth, while the line below sets the frequency again in every frame.
  if (!warm_up || !warm_up->IsOf(cloth)) warm_up = std::make_shared<ClothWarmUp>(cloth, warmUpFrequency);
  cloth.solver_frequency = warmUpFrequency;
}

void ClothWarmUpAsset::Describe(host::Type<ClothWarmUpAsset>& type) {
  type.Authored("template", &ClothWarmUpAsset::template_);
}
