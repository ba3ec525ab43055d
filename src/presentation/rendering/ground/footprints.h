#pragma once

#include <string>

#include "host/scene/scene_object.h"
#include "presentation/rendering/ground/footprint_manager.h"

/// The base of the components on a unit that leave prints when its animation says so. It looks for its manager once, on
/// its first frame, and does nothing without one. Main thread only.
class FootprintEmitter : public host::Component {
 public:
  static void Describe(host::Type<FootprintEmitter>& type);

  std::string footTag;
  float footprintScale = 1;

 protected:
  enum class Side { Left, Right };

  explicit FootprintEmitter(std::string tag) : footTag(std::move(tag)) {}

  void Tread(const host::Ref<host::SceneObject>& foot, Side side);

 private:
  void Start() override;

  host::Ref<FootprintManager> myFootprintManager;
};

class Footprints final : public FootprintEmitter {
 public:
  static void Describe(host::Type<Footprints>& type);

  Footprints() : FootprintEmitter("human") {}

  void AddLeftFootprint() { Tread(leftFootBone, Side::Left); }
  void AddRightFootprint() { Tread(rightFootBone, Side::Right); }

  host::Ref<host::SceneObject> leftFootBone;
  host::Ref<host::SceneObject> rightFootBone;
};

class FootprintsQuad final : public FootprintEmitter {
 public:
  static void Describe(host::Type<FootprintsQuad>& type);

  FootprintsQuad() : FootprintEmitter("mammoth") {}

  void AddFrontLeftFootprint() { Tread(frontLeftFootBone, Side::Left); }
  void AddFrontRightFootprint() { Tread(frontRightFootBone, Side::Right); }
  void AddBackLeftFootprint() { Tread(backLeftFootBone, Side::Left); }
  void AddBackRightFootprint() { Tread(backRightFootBone, Side::Right); }

  host::Ref<host::SceneObject> frontLeftFootBone;
  host::Ref<host::SceneObject> frontRightFootBone;
  host::Ref<host::SceneObject> backLeftFootBone;
  host::Ref<host::SceneObject> backRightFootBone;
};
