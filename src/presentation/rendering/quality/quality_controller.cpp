/*
 * Turns a quality level into render settings, and remembers the choice between runs. The first
 * frame reads the stored level and passes it to SetQuality, which runs one step per group of
 * settings, tells the listeners on the way and saves last. The steps look the level up in a table
 * of two tiers, and each decides for itself what an unknown level means. The static accessors find
 * or make the single controller until the application quits.
 */
#include "presentation/rendering/quality/quality_controller.h"

#include "host/base/type.h"
#include "host/device/screen.h"
#include "host/graphics/render_settings.h"
#include "host/io/preferences.h"

namespace {

using QualityLevel = QualityController::QualityLevel;

struct Tier {
  float resolution_factor;
  bool post_process;
  host::ShadowQuality shadows;
  host::ShadowResolution shadow_resolution;
  host::ShadowProjection shadow_projection;
  int shader_lod;
};

constexpr Tier kLow{
    0.8f, false, host::ShadowQuality::HardOnly, host::ShadowResolution::Medium, host::ShadowProjection::StableFit, 300};
constexpr Tier kHigh{
    1, true, host::ShadowQuality::HardAndSoft, host::ShadowResolution::High, host::ShadowProjection::CloseFit, 400};

/// Null for any other number that a script or the preferences may give.
const Tier* TierOf(QualityLevel quality) {
  if (quality == QualityLevel::Low) return &kLow;
  return quality == QualityLevel::High ? &kHigh : nullptr;
}

// Held by the world and not by the controller, because the static accessors must read it when
// there is no controller.
struct Lifetime {
  bool _applicationIsQuitting = false;
};

}  // namespace

void QualityController::Describe(host::Type<QualityController>& type) {
  type.StaticProperty("Instance", &Instance);
  type.Property("Quality", &QualityController::Quality);
  type.Property("PostProcessEnabled", &QualityController::PostProcessEnabled);
  type.Method("SetQuality", &QualityController::SetQuality);
}

QualityController* QualityController::Instance() {
  if (QualityController* existing = Existing()) return existing;
  // Existing also returns null when it merely finds none, so the flag is tested again here;
  // otherwise a late caller would create an object during shutdown.
  if (host::World::Get<Lifetime>()._applicationIsQuitting) return nullptr;
  return &host::SceneObject::Create("QualityController").AddComponent<QualityController>();
}

QualityController* QualityController::Existing() {
  if (host::World::Get<Lifetime>()._applicationIsQuitting) return nullptr;
  QualityController* const registered = PersistentSingleton::Instance();
  return registered ? registered : host::SceneObject::FindComponent<QualityController>();
}

void QualityController::SetQuality(QualityLevel quality) {
  if (quality == m_Quality) return;
  // Set before the steps, since SetVFXQuality raises OnQualityChange and listeners such as
  // QualityHide read the level back through Quality. They run before the shadow and shader steps.
  m_Quality = quality;
  SetResolutionQuality(quality);
  SetPostProcessQuality(quality);
  SetVFXQuality(quality);
  SetShadowQuality(quality);
  SetShaderLOD(quality);
  host::Preferences::SetInt(Prefs_Quality_Key, static_cast<int>(quality));
  host::Preferences::Save();
}

void QualityController::SetResolutionQuality(QualityLevel quality) const {
  const Tier* const tier = TierOf(quality);
  // A level without a tier gets the full screen size. On Low, 1920 by 1080 becomes 1536 by 864,
  // and a width of 1366 gives 1092.8, cut to 1092.
  const float factor = tier ? tier->resolution_factor : 1;
  host::RenderSettings::Current().resolution = {host::TruncateToInt(m_ScreenWidth * factor),
                                                host::TruncateToInt(m_ScreenHeight * factor)};
}

void QualityController::SetPostProcessQuality(QualityLevel quality) {
  if (const Tier* tier = TierOf(quality)) m_PostProcessEnabled = tier->post_process;
}

void QualityController::SetShadowQuality(QualityLevel quality) const {
  host::RenderSettings& settings = host::RenderSettings::Current();
  // Set for any level, while the settings below stay as they are when the level has no tier.
  settings.shadowmask_mode = host::ShadowmaskMode::Shadowmask;
  const Tier* const tier = TierOf(quality);
  if (!tier) return;
  settings.shadows = tier->shadows;
  settings.shadow_resolution = tier->shadow_resolution;
  settings.shadow_projection = tier->shadow_projection;
}

void QualityController::SetShaderLOD(QualityLevel quality) const {
  if (const Tier* tier = TierOf(quality)) host::RenderSettings::Current().maximum_shader_lod = tier->shader_lod;
}

void QualityController::OnRegistered() {
  // Has to run before the first SetResolutionQuality, which would otherwise scale zeros.
  m_ScreenWidth = host::Screen::Width();
  m_ScreenHeight = host::Screen::Height();
}

void QualityController::Start() {
  // m_Quality is still Invalid here unless a script has already set a level. In that case the
  // level was stored too, so this reads it back and SetQuality returns at once.
  SetQuality(
      static_cast<QualityLevel>(host::Preferences::GetInt(Prefs_Quality_Key, static_cast<int>(QualityLevel::High))));
}

void QualityController::OnApplicationQuit() { host::World::Get<Lifetime>()._applicationIsQuitting = true; }
