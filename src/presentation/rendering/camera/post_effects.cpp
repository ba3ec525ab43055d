/*
 * Decides whether an image effect may run and supplies the material it draws with. Enabling an
 * effect marks it as supported again, and Start then calls CheckResources. For the radial blur the
 * real test comes with each rendered image: OnRenderImage asks for the material, which checks the
 * graphics tier and the shader anew and switches the effect off if either fails.
 */
#include "presentation/rendering/camera/post_effects.h"

#include "host/base/log.h"
#include "host/base/type.h"
#include "presentation/rendering/quality/quality_controller.h"
#include "resources/facade/load_manager.h"

namespace {

/// How the log names an object: its name, and its class in brackets.
template <class Named>
std::string TextOf(const Named& object) {
  return fmt::format("{} ({})", object.Name(), object.GetType().name);
}

bool TierAllowsEffects() {
  const QualityController* const controller = QualityController::Existing();
  // Without a quality controller no tier can rule effects out, so they are allowed.
  return !controller || controller->PostProcessEnabled();
}

}  // namespace

void PostEffectsBase::Describe(host::Type<PostEffectsBase>& type) {
  type.AuthoredField("shaderName", &PostEffectsBase::shaderName);
  type.Method("CheckResources", &PostEffectsBase::CheckResources);
  type.Method("Dx11Support", &PostEffectsBase::Dx11Support);
}

std::shared_ptr<host::Material> PostEffectsBase::CheckShaderAndCreateMaterial(std::shared_ptr<host::Shader> s,
                                                                              std::shared_ptr<host::Material> m) {
  // Tested before the shader, so an effect that the tier rules out neither loads one nor writes to
  // the log.
  if (!TierAllowsEffects()) {
    SetEnabled(false);
    return nullptr;
  }
  if (!s && !shaderName.empty()) s = ZephonEngine::LoadManager::Instance().GetShader(shaderName);
  // The radial blur passes its last material back in, so a new one is made only for the first
  // image or after a change of shader.
  if (s && s->IsSupported()) return m && m->GetShader() == s ? m : std::make_shared<host::Material>(s);

  SetEnabled(false);
  if (s) {
    // Only an unsupported shader clears this flag; a missing one, like a forbidding tier, just
    // switches the effect off.
    isSupported = false;
    host::Log::Info("The shader {} on effect {} is not supported on this platform!", TextOf(*s), ToString());
  } else {
    host::Log::Info("Missing shader in {}", ToString());
  }
  return nullptr;
}

bool PostEffectsBase::CheckResources() {
  host::Log::Warning("CheckResources () for {} should be overwritten.", ToString());
  return isSupported;
}

void PostEffectsBase::OnEnable() {
  ImageEffect::OnEnable();
  isSupported = true;
}

std::string PostEffectsBase::ToString() const { return TextOf(*this); }

void RadialBlurEffect::Describe(host::Type<RadialBlurEffect>& type) {
  type.AuthoredField("shader", &RadialBlurEffect::shader);
  type.AuthoredField("blurFactor", &RadialBlurEffect::blurFactor);
  type.AuthoredField("blurCenter", &RadialBlurEffect::blurCenter);
  type.AuthoredField("centerRadius", &RadialBlurEffect::centerRadius);
  type.Property("_Material", &RadialBlurEffect::_Material);
}

std::shared_ptr<host::Material> RadialBlurEffect::OnRenderImage() {
  // The call also stores its result in the material field, which the lines below rely on.
  if (!_Material()) return nullptr;
  material->SetFloat("_BlurFactor", blurFactor);
  // The centre is padded with zeros: (0.5, 0.25) is passed as (0.5, 0.25, 0, 0).
  material->SetVector("_BlurCenter", {blurCenter, 0, 0});
  material->SetFloat("_Radius", centerRadius);
  return material;
}
