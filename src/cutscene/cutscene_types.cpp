/*
 * Enters the dialogue, step, scenario and timeline types into one host registry, each under a full
 * text name. `RegisterCutsceneTypes` is the way in and runs four file-local functions, one for
 * each group. They share nothing but the registry, which is passed by reference. A class goes in
 * together with its base, and the order keeps a base of this module ahead of the types derived
 * from it.
 */
#include "cutscene/cutscene_types.h"

#include "cutscene/script/background_fade.h"
#include "cutscene/script/cutscene_controller.h"
#include "cutscene/steps/camera_fade.h"
#include "cutscene/timeline/dialogue_track.h"
#include "cutscene/timeline/fade_track.h"
#include "host/base/type.h"

namespace Corvane {
namespace {

// A template because the cutscene actor and the timeline actor each have a gender enum of their
// own. `Gender` must have the enumerators `Male` and `Female`, or the call does not compile.
template <class Gender>
void AddGender(host::TypeRegistry& types, std::string_view name) {
  // The texts stand apart from the enumerators, so renaming an enumerator leaves the registered
  // text as it was.
  types.AddEnum<Gender>(name, {{"Male", Gender::Male}, {"Female", Gender::Female}});
}

void RegisterDialogue(host::TypeRegistry& types) {
  using namespace AnimatedDialogue;
  using enum BubbleData::DialogueBubblePosition;
  // `BubbleData` is a plain object, neither a component nor an asset, so scripts can make one
  // through its described constructor.
  types.Add<BubbleData, host::Object>("Corvane.AnimatedDialogue.BubbleData");
  // The table is written by hand: a position added to the enum needs its own row here.
  types.AddEnum<BubbleData::DialogueBubblePosition>("Corvane.AnimatedDialogue.BubbleData.DialogueBubblePosition",
                                                    {{"BottomLeft", BottomLeft},
                                                     {"BottomRight", BottomRight},
                                                     {"Bottom", Bottom},
                                                     {"MiddleLeft", MiddleLeft},
                                                     {"MiddleRight", MiddleRight},
                                                     {"Middle", Middle},
                                                     {"TopLeft", TopLeft},
                                                     {"TopRight", TopRight},
                                                     {"Top", Top},
                                                     {"Custom", Custom}});
  // The manager has no host base class to name, and it describes static methods only.
  types.AddStatic<DialogueManager>("Corvane.AnimatedDialogue.DialogueManager");
  // Two later groups name this type as a base, so it has to stay in the group that runs first.
  types.Add<BubbleRelay, host::Component>("Corvane.AnimatedDialogue.BubbleRelay");
}

void RegisterSteps(host::TypeRegistry& types) {
  using namespace Cutscence::Steps;
  // The base goes in first, since the ten types below name it.
  types.Add<Step, host::DataAsset>("Corvane.Cutscence.Steps.Step");
  types.Add<SwitchCamera, Step>("Corvane.Cutscence.Steps.SwitchCamera");
  types.Add<ChangeActorAnimation, Step>("Corvane.Cutscence.Steps.ChangeActorAnimation");
  types.Add<DisplayDialogue, Step>("Corvane.Cutscence.Steps.DisplayDialogue");
  types.Add<ChangeObjectVisibility, Step>("Corvane.Cutscence.Steps.ChangeObjectVisibility");
  types.Add<AnimateCamera, Step>("Corvane.Cutscence.Steps.AnimateCamera");
  types.Add<WaitTime, Step>("Corvane.Cutscence.Steps.WaitTime");
  types.Add<ChangeRotation, Step>("Corvane.Cutscence.Steps.ChangeRotation");
  types.Add<Fade, Step>("Corvane.Cutscence.Steps.Fade");
  types.Add<DisplayBackground, Step>("Corvane.Cutscence.Steps.DisplayBackground");
  types.Add<SendSoundEvent, Step>("Corvane.Cutscence.Steps.SendSoundEvent");
}

void RegisterScenarios(host::TypeRegistry& types) {
  using namespace Cutscence;
  // Only the actor's enum is entered here, under a dotted path that follows the nesting of the
  // classes.
  AddGender<Actor::GenderType>(types, "Corvane.Cutscence.Actor.GenderType");
  types.Add<CutsceneConfig, host::DataAsset>("Corvane.Cutscence.CutsceneConfig");
  types.Add<ScenarioScript, host::DataAsset>("Corvane.Cutscence.ScenarioScript");
  types.Add<SpawningPoint, host::Component>("Corvane.Cutscence.SpawningPoint");
  types.Add<CutsceneSpawningPoint, host::Component>("Corvane.Cutscence.CutsceneSpawningPoint");
  types.Add<SceneSet, host::Component>("Corvane.Cutscence.SceneSet");
  types.Add<CutsceneGameObject, host::Component>("Corvane.Cutscence.CutsceneGameObject");
  types.Add<CutscenePlayer, host::Component>("Corvane.Cutscence.CutscenePlayer");
  types.Add<BackgroundFade, host::Component>("Corvane.Cutscence.BackgroundFade");
  types.Add<Controllers::CameraFade, host::Component>("Corvane.Cutscence.Controllers.CameraFade");
  // The base is the relay from `RegisterDialogue`, not a bare component.
  types.Add<CutsceneController, AnimatedDialogue::BubbleRelay>("Corvane.Cutscence.CutsceneController");
}

void RegisterTimeline(host::TypeRegistry& types) {
  using namespace Timeline;
  types.Add<TimelineController, host::Component>("Corvane.Timeline.TimelineController");
  types.Add<DialogueController, AnimatedDialogue::BubbleRelay>("Corvane.Timeline.DialogueController");
  AddGender<DialogueController::Actor::GenderType>(types, "Corvane.Timeline.DialogueController.Actor.GenderType");
  types.Add<DialogueControlClip, host::Asset>("Corvane.Timeline.DialogueControlClip");
  types.Add<DialogueControlTrack, host::TimelineTrack>("Corvane.Timeline.DialogueControlTrack");
  // These two names carry no namespace prefix, unlike the others in this group.
  types.Add<FadeControlAsset, host::Asset>("FadeControlAsset");
  types.Add<FadeControlTrack, host::TimelineTrack>("FadeControlTrack");
}

}  // namespace

// Dialogue comes first because the scenario and timeline controllers derive from its relay.
void RegisterCutsceneTypes(host::TypeRegistry& types) {
  RegisterDialogue(types);
  RegisterSteps(types);
  RegisterScenarios(types);
  RegisterTimeline(types);
}

}  // namespace Corvane
