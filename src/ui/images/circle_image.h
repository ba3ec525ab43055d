#pragma once

#include "host/gui/graphic.h"
#include "ui/images/polygons.h"

/// Turns the image on its object into a disc or a ring about its pivot, and accepts touches only on that shape. The
/// radius is the part of the width that lies left of the pivot. Main thread only.
class CircleImage final : public host::MeshModifier, public host::RaycastFilter {
 public:
  static void Describe(host::Type<CircleImage>& type);

  void ModifyMesh(host::UIMesh& mesh) override;
  bool AcceptsHit(host::Vector2 screen, const host::Camera* camera) const override;

  /// How much is drawn, from 0 to 1, counter-clockwise from the right.
  float fillPercent = 1;
  /// A disc, and otherwise a ring.
  bool fill = true;
  float thickness = 5;
  /// Of the full circle.
  int segements = 30;

 private:
  void Update() override;
  void TraceOutlines();

  Polygon innerVertices;
  Polygon outterVertices;
};
