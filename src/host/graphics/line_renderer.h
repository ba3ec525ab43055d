#pragma once

#include "host/graphics/renderer.h"

namespace host {

/// Draws a band through a list of points, turned towards the camera. Main thread only.
class LineRenderer final : public Renderer {
 public:
  static void Describe(Type<LineRenderer>& type);

  const std::vector<Vector3>& Positions() const { return positions_; }
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // These throw `std::out_of_range`.
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const { return positions_.at(index); }
  void SetPosition(int index, Vector3 position) { positions_.at(index) = position; }

  Bounds WorldBounds() const override;

  float start_width = 1;
  float end_width = 1;
  Color start_color;
  Color end_color;
  /// Otherwise the points move with its object.
  bool world_space = true;

 private:
  void Submit(DrawList& list, const Paint& paint) override;
  std::vector<Vector3> WorldPositions() const;

  std::vector<Vector3> positions_;
};

}  // namespace host
