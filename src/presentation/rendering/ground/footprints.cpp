/*
 * Turns messages into prints: each message names one foot, and Tread passes that foot, the unit's
 * own transform and the side to the manager found in Start. The two concrete classes differ only
 * in their feet and their default tag.
 */
#include "presentation/rendering/ground/footprints.h"

#include "host/base/type.h"
#include "host/graphics/camera.h"

void FootprintEmitter::Describe(host::Type<FootprintEmitter>& type) {
  type.Authored("footTag", &FootprintEmitter::footTag);
  type.Authored("footprintScale", &FootprintEmitter::footprintScale);
}

void FootprintEmitter::Tread(const host::Ref<host::SceneObject>& foot, Side side) {
  if (!myFootprintManager) return;
  // The foot gives the position, while this object gives the heading and the up direction.
  myFootprintManager->AddFootprint(foot->GetTransform(), GetTransform(), side == Side::Left, footprintScale, footTag);
}

void FootprintEmitter::Start() {
  const host::Camera* const camera = host::Camera::Main();
  if (!camera) return;
  const std::vector<FootprintManager*> managers = camera->Owner().GetComponents<FootprintManager>();
  // The camera may carry several managers, one for each kind of foot; the first with an equal tag
  // is taken. The match is not repeated, and AddFootprint compares the tags again, so changing
  // footTag later stops the prints rather than switching managers.
  const auto found = std::ranges::find(managers, footTag, &FootprintManager::Tag);
  if (found != managers.end()) myFootprintManager = *found;
}

void Footprints::Describe(host::Type<Footprints>& type) {
  type.Authored("leftFootBone", &Footprints::leftFootBone);
  type.Authored("rightFootBone", &Footprints::rightFootBone);
  type.Message("AddLeftFootprint", &Footprints::AddLeftFootprint);
  type.Message("AddRightFootprint", &Footprints::AddRightFootprint);
}

void FootprintsQuad::Describe(host::Type<FootprintsQuad>& type) {
  type.Authored("frontLeftFootBone", &FootprintsQuad::frontLeftFootBone);
  type.Authored("frontRightFootBone", &FootprintsQuad::frontRightFootBone);
  type.Authored("backLeftFootBone", &FootprintsQuad::backLeftFootBone);
  type.Authored("backRightFootBone", &FootprintsQuad::backRightFootBone);
  // Front and back feet on one side share the same mirroring.
  type.Message("AddFrontLeftFootprint", &FootprintsQuad::AddFrontLeftFootprint);
  type.Message("AddFrontRightFootprint", &FootprintsQuad::AddFrontRightFootprint);
  type.Message("AddBackLeftFootprint", &FootprintsQuad::AddBackLeftFootprint);
  type.Message("AddBackRightFootprint", &FootprintsQuad::AddBackRightFootprint);
}
