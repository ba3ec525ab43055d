/*
 * Fills the current type registry with one call for each group of types. The calls are all handed
 * the same registry, and their order matters, because a base class has to be registered before a
 * class that derives from it. The order therefore starts with the host layer and ends with the
 * start-up types. RunClient calls this once, after it has made the world and before it loads the
 * boot scene, in which it then looks for a GameMain component.
 */
#include "app/register_types.h"

#include "cutscene/cutscene_types.h"
#include "engine/buffers/buffer_types.h"
#include "engine/config/config_types.h"
#include "engine/indices/index_types.h"
#include "engine/logging/logging_types.h"
#include "engine/network/network_types.h"
#include "engine/tasks/task_types.h"
#include "host/assets/asset_types.h"
#include "host/audio/audio_types.h"
#include "host/base/base_types.h"
#include "host/base/type_registry.h"
#include "host/device/device_types.h"
#include "host/graphics/graphics_types.h"
#include "host/gui/gui_types.h"
#include "host/io/io_types.h"
#include "host/motion/motion_types.h"
#include "host/scene/scene_types.h"
#include "host/script/script_types.h"
#include "localization/formats/format_types.h"
#include "localization/localization_types.h"
#include "localization/translation/translation_types.h"
#include "localization/word_filter/word_filter_types.h"
#include "platform/platform_types.h"
#include "presentation/animation/animation_types.h"
#include "presentation/animation/appearance/appearance_types.h"
#include "presentation/effects/effect_types.h"
#include "presentation/rendering/rendering_types.h"
#include "presentation/sound/sound_types.h"
#include "presentation/trails/trail_types.h"
#include "resources/facade/resource_types.h"
#include "startup/startup_types.h"
#include "ui/bridge/bridge_types.h"
#include "ui/cameras/camera_types.h"
#include "ui/common/common_types.h"
#include "ui/fitters/fitter_types.h"
#include "ui/images/image_types.h"
#include "ui/lists/list_types.h"
#include "ui/restart/restart_bg.h"
#include "ui/screenshot/screenshot_types.h"
#include "ui/tutorial/tutorial_types.h"
#include "update/archives/archive_types.h"
#include "update/extra_packages/extra_package_types.h"
#include "update/flows/flow_types.h"
#include "update/hot_fix/hot_fix_types.h"
#include "update/packages/package_types.h"
#include "update/server_list/server_list_types.h"
#include "update/window/window_types.h"

namespace app {

void RegisterTypes() {
  host::TypeRegistry& types = host::TypeRegistry::Current();
  // A class comes after its base.
  host::RegisterBaseTypes(types);
  host::RegisterSceneTypes(types);
  host::RegisterGraphicsTypes(types);
  host::RegisterGuiTypes(types);
  host::RegisterMotionTypes(types);
  host::RegisterAssetTypes(types);
  host::RegisterIoTypes(types);
  host::RegisterScriptTypes(types);
  host::RegisterDeviceTypes(types);
  host::RegisterAudioTypes(types);

  // The host types are in by now, so a class from here on may derive from one of them, but a host
  // class could not derive from one of these.
  ZephonEngine::RegisterConfigTypes(types);
  ZephonEngine::RegisterTaskTypes(types);
  ZephonEngine::RegisterIndexTypes(types);
  ZephonEngine::RegisterBufferTypes(types);
  ZephonEngine::RegisterNetworkTypes(types);
  RegisterLoggingTypes(types);
  ZephonEngine::RegisterResourceTypes(types);

  // Before moving a call further up, check that no class it registers derives from one that the
  // calls it would pass register.
  RegisterArchiveTypes(types);
  RegisterServerListTypes(types);
  ZephonEngine::RegisterHotFixTypes(types);
  RegisterExtraPackageTypes(types);
  RegisterPlatformTypes(types);

  RegisterSoundTypes(types);
  RegisterTrailTypes(types);
  RegisterEffectTypes(types);
  RegisterAnimationTypes(types);
  RegisterAppearanceTypes(types);
  RegisterRenderingTypes(types);

  RegisterLocalizationTypes(types);
  RegisterFormatTypes(types);
  RegisterWordFilterTypes(types);
  RegisterTranslationTypes(types);

  // The host's GUI types and the localization groups are both in by now, so bases from either can
  // be used here.
  RegisterCameraTypes(types);
  RegisterRestartTypes(types);
  RegisterCommonUiTypes(types);
  RegisterListTypes(types);
  RegisterImageTypes(types);
  RegisterFitterTypes(types);
  RegisterTutorialTypes(types);
  RegisterScreenshotTypes(types);
  RegisterUiBridgeTypes(types);
  Corvane::RegisterCutsceneTypes(types);

  // These update groups come after the UI ones, unlike the archive, server-list, hot-fix and
  // extra-package types above. A new group goes above this point if it holds a base of these
  // classes, and below if it derives from them.
  RegisterUpdateFlowTypes(types);
  RegisterPackageUpdaterTypes(types);
  RegisterUpdateWindowTypes(types);
  RegisterStartupTypes(types);
}

}  // namespace app
