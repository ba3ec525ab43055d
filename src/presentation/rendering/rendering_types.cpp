/*
 * Enters the rendering components, their enum and a list type into the type registry, each under a
 * name given as text. One public function calls a helper for each area and then adds the remaining
 * types itself. Where a type's base is also registered here, the base comes first, and new entries
 * should keep to that order.
 */
#include "presentation/rendering/rendering_types.h"

#include "host/base/type.h"
#include "presentation/rendering/camera/camera_shake.h"
#include "presentation/rendering/camera/post_effects.h"
#include "presentation/rendering/camera/virtual_camera_util.h"
#include "presentation/rendering/cloth/cloth_jittering.h"
#include "presentation/rendering/cloth/cloth_track.h"
#include "presentation/rendering/cloth/cloth_wind.h"
#include "presentation/rendering/curves/bezier.h"
#include "presentation/rendering/curves/target_bezier.h"
#include "presentation/rendering/ground/decal_maker.h"
#include "presentation/rendering/ground/footprints.h"
#include "presentation/rendering/ground/grid_proxy.h"
#include "presentation/rendering/ground/real_time_decal_maker.h"
#include "presentation/rendering/quality/quality_hide.h"
#include "presentation/rendering/small_components.h"

namespace {

using host::Component;

void RegisterGround(host::TypeRegistry& types) {
  types.Add<FootprintManager, Component>("FootprintManager");
  types.Add<FootprintEmitter, Component>("FootprintEmitter");
  // The second template argument names the base, here FootprintEmitter and not Component, so the
  // registry is told of the step between them.
  types.Add<Footprints, FootprintEmitter>("Footprints");
  types.Add<FootprintsQuad, FootprintEmitter>("FootprintsQuad");
  // The type of GridProxy's DrawFrameGrids. Its registered name does not follow the C++ name, so
  // it cannot be derived from the class.
  types.Add<host::SharedList<int>, host::Object>("Host.IntList");
  types.Add<GridProxy, Component>("GridProxy");
  types.Add<DecalGrid, Component>("DecalGrid");
  types.Add<RealTimeDecalMaker, DecalGrid>("RealTimeDecalMaker");
  types.Add<DecalMaker, DecalGrid>("DecalMaker");
}

void RegisterQuality(host::TypeRegistry& types) {
  using enum QualityController::QualityLevel;
  types.Add<QualityController, Component>("QualityController");
  // The level is nested in the controller, which the dot in the name reflects. The list is written
  // by hand: a new level needs an entry here, and a tier in TierOf if it is to change the settings
  // that depend on one.
  types.AddEnum<QualityController::QualityLevel>("QualityController.QualityLevel",
                                                 {{"Invalid", Invalid}, {"Low", Low}, {"High", High}});
  types.Add<QualityHide, Component>("QualityHide");
  types.Add<QualityHideObject, QualityHide>("QualityHideObject");
  types.Add<QualityHideCloth, QualityHide>("QualityHideCloth");
}

void RegisterCloth(host::TypeRegistry& types) {
  types.Add<ClothWind, Component>("ClothWind");
  types.Add<ClothJittering, Component>("ClothJittering");
  types.Add<ClothJitteringForLauncher, Component>("ClothJitteringForLauncher");
  types.Add<ClothSwitchTrack, host::TimelineTrack>("ClothSwitchTrack");
  types.Add<ClothSwitchAsset, host::DataAsset>("ClothSwitchAsset");
  types.Add<ClothWarmUpAsset, host::DataAsset>("ClothWarmUpAsset");
}

void RegisterCamera(host::TypeRegistry& types) {
  types.Add<VirtualCameraNoiseHelper, Component>("VirtualCameraNoiseHelper");
  // Added without a base, unlike the components around it.
  types.AddStatic<VirtualCameraUtil>("VirtualCameraUtil");
  types.Add<CameraShake, Component>("CameraShake");
  // Derives from ImageEffect rather than directly from Component, and has to stay above
  // RadialBlurEffect, which names it as base.
  types.Add<PostEffectsBase, host::ImageEffect>("PostEffectsBase");
  types.Add<RadialBlurEffect, PostEffectsBase>("RadialBlurEffect");
}

}  // namespace

void RegisterRenderingTypes(host::TypeRegistry& types) {
  RegisterGround(types);
  RegisterQuality(types);
  RegisterCloth(types);
  RegisterCamera(types);
  types.Add<TargetBezier, Component>("TargetBezier");
  types.Add<Bezier, Component>("Bezier");
  types.Add<test_uv, Component>("test_uv");
  // The registered name writes the C++ namespaces with dots, so moving the class to another
  // namespace does not change it by itself.
  types.Add<Corvane::Helpers::CubeGizmos, Component>("Corvane.Helpers.CubeGizmos");
  types.Add<DepthTexture, Component>("DepthTexture");
  types.Add<SetGlobalVariable, Component>("SetGlobalVariable");
  types.Add<ParticleSystemMain, Component>("ParticleSystemMain");
}
