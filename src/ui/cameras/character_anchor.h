#pragma once

#include <optional>

#include "host/graphics/camera.h"

/// Places a character's model in front of a camera by where it is to show in the view. It needs that camera, and a
/// skinned mesh on or below its object: without either it logs an error and changes nothing. Main thread only.
class CharacterAnchor final : public host::Component {
 public:
  static void Describe(host::Type<CharacterAnchor>& type);

  void SetModelCamera(host::Camera* cam);
  void SetModelPosture();
  /// Works the four values out of where the model stands now.
  void InverseConVert();

  host::Ref<host::Camera> modelCamera;
  /// Where the model's pivot is in the view, from 0 to 1.
  float x = 0.5f;
  float y = 0;
  /// The share of the view's height that the model fills.
  float heightFill = 0.8f;
  /// In degrees from facing the camera.
  float modelRotAngle = 0;

 private:
  /// None, after an error line, when the placement cannot be worked out.
  std::optional<float> ModelHeight() const;
  /// The view's height at a distance of 1.
  float ViewHeight() const;
  host::Quaternion UprightTowardsCamera() const;
};
