/*
 * Runs the death effect of a unit: the event puts a named shader on each renderer's own material,
 * and Update then moves one shader value along a curve until the duration is over. The saved
 * materials match the renderers by index, so both lists must keep the same order and length. The
 * start and finished flags gate Update, and reverting clears both so that the effect can run
 * again.
 */
#include "presentation/animation/appearance/hollowman_death.h"

#include "host/base/game_time.h"
#include "host/base/type.h"
#include "resources/facade/load_manager.h"

void HollowmanDeath::Describe(host::Type<HollowmanDeath>& type) {
  type.Authored("shaderName", &HollowmanDeath::shaderName);
  type.Authored("curve", &HollowmanDeath::curve);
  type.Authored("duration", &HollowmanDeath::duration);
  type.Authored("renderers", &HollowmanDeath::renderers);
  type.Field("finished", &HollowmanDeath::finished);
  type.Method("RevertMaterials", &HollowmanDeath::RevertMaterials);
  type.Message("OnDeathEvent", &HollowmanDeath::OnDeathEvent);
}

void HollowmanDeath::OnDeathEvent() {
  SaveMaterials();
  start = true;
  const std::shared_ptr<host::Shader> iced = ZephonEngine::LoadManager::Instance().GetShader(shaderName);
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    if (!renderers[i]) continue;
    const std::shared_ptr<host::Material> material = renderers[i]->OwnMaterial();
    // The renderer may have had a material of its own all along, and that is about to change.
    if (material == originalMats[i]) originalMats[i] = material->Copy();
    material->SetShader(iced);
  }
}

void HollowmanDeath::RevertMaterials() {
  for (std::size_t i = 0; i < originalMats.size(); ++i) {
    if (renderers[i]) renderers[i]->SetSharedMaterial(originalMats[i]);
  }
  currentTime = 0;
  start = false;
  finished = false;
}

void HollowmanDeath::Update() {
  if (!start || finished) return;
  currentTime += host::Time::DeltaTime();
  finished = currentTime > duration;
  // Clamped so that the last step samples the curve at exactly 1, however long the frame was.
  if (finished) currentTime = duration;
  // With a duration of 2 and 0.5 elapsed, the curve is read at 0.25. A duration of 0 reads its end
  // at once instead of dividing by zero.
  const float level = curve.Evaluate(duration > 0 ? currentTime / duration : 1);
  for (const auto& renderer : renderers) {
    if (renderer) renderer->OwnMaterial()->SetFloat("_AlphaLvl", level);
  }
}

void HollowmanDeath::SaveMaterials() {
  if (!originalMats.empty()) return;
  // An empty slot still adds a null entry, which keeps the indices aligned.
  for (const auto& renderer : renderers) originalMats.push_back(renderer ? renderer->SharedMaterial() : nullptr);
}
