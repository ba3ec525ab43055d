#pragma once

#include <memory>

#include "host/graphics/material.h"
#include "host/gui/canvas.h"

/// Shrinks a round spotlight onto a target, through the material of the image on its object. That object also carries
/// the canvas, which is an overlay. Main thread only.
class CircleGuidanceController final : public host::Component {
 public:
  static void Describe(host::Type<CircleGuidanceController>& type);

  /// Starts again from a circle around the whole canvas. Throws without the canvas, the image or its material.
  void SetTarget(host::RectTransform& target);

  static host::Vector2 WorldToCanvasPos(const host::Canvas& canvas, host::Vector3 world);

 private:
  void Update() override;

  host::Ref<host::RectTransform> _target;
  /// Null until the first target.
  std::shared_ptr<host::Material> _material;
  /// In the canvas's units.
  float _radius = 0;
  float _currentRadius = 0;
  float _shrinkTime = 0.3f;
  float _shrinkVelocity = 0;
};
