/*
 * Switches parts of an object on or off as the quality level enters or leaves a range. On waking,
 * a subclass chooses the kinds of part, their state is recorded, and the present level is applied;
 * while enabled, the component repeats that on each OnQualityChange.
 */
#include "presentation/rendering/quality/quality_hide.h"

#include "host/base/type.h"
#include "host/graphics/renderer.h"
#include "host/motion/cloth.h"
#include "host/motion/particle_system.h"
#include "presentation/trails/smoothed_trail_renderer.h"

namespace {

// A particle system only stops emitting: it must go on playing, because effects time their phases by it.
bool IsOn(const host::Component& part) {
  const auto* const particles = dynamic_cast<const host::ParticleSystem*>(&part);
  return particles ? particles->emission_enabled : part.Enabled();
}

void Switch(host::Component& part, bool on) {
  if (auto* const particles = dynamic_cast<host::ParticleSystem*>(&part)) {
    particles->emission_enabled = on;
  } else {
    part.SetEnabled(on);
  }
}

}  // namespace

void QualityHide::Describe(host::Type<QualityHide>& type) {
  type.Authored("MinQualityDisplay", &QualityHide::MinQualityDisplay);
  type.Authored("MaxQualityDisplay", &QualityHide::MaxQualityDisplay);
}

void QualityHide::HideObject() {
  const QualityController* const current = QualityController::Instance();
  if (!current) return;
  const int tier = static_cast<int>(current->Quality());
  // Low is 0 and High is 1, so the default range of 1 to 2 shows the parts on High and hides them
  // on Low, and also on Invalid, which is -1.
  const bool shown = tier >= MinQualityDisplay && tier <= MaxQualityDisplay;
  for (const auto& [part, was_on] : watched) {
    if (part && (was_on || !shown)) Switch(*part, shown);
  }
}

// Defined in this source file, so a subclass that calls it has to live here too.
template <class Part>
void QualityHide::Collect() {
  for (Part* part : Owner().GetComponentsInChildren<Part>()) watched.push_back({part, IsOn(*part)});
}

void QualityHide::Awake() {
  // Must come before HideObject, or was_on would record parts that it had just switched off.
  CollectParts();
  HideObject();
}

void QualityHide::OnEnable() {
  controller = QualityController::Instance();
  if (controller) subscription = controller->OnQualityChange.Add(host::Guarded(this, &QualityHide::HideObject));
}

void QualityHide::OnDisable() {
  // Uses the controller kept by OnEnable, because asking Instance here could create a new one or
  // give null.
  if (controller) controller->OnQualityChange.Remove(subscription);
}

void QualityHideObject::CollectParts() {
  Collect<host::Renderer>();
  Collect<host::ParticleSystem>();
  Collect<host::Cloth>();
  Collect<SmoothedTrailRenderer>();
}

void QualityHideCloth::CollectParts() { Collect<host::Cloth>(); }
