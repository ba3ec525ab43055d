#pragma once

#include <span>
#include <vector>

#include "host/graphics/display.h"

namespace host {

class SceneObject;

/// The markers of development mode: lines, cubes and spheres, drawn over the world by the main camera. They are
/// collected afresh late in every frame, and never on the phone. Main thread only.
class Gizmos final : private Drawable {
 public:
  enum class Kind { Line, Cube, WireCube, Sphere };

  /// A shape of one unit about the origin, placed by the matrix. A line runs from the origin along x.
  struct Shape {
    Kind kind;
    Matrix4 to_world;
    Color color;
  };

  static void Describe(Type<Gizmos>& type);

  Gizmos();

  /// What the last pass collected.
  static std::span<const Shape> Shapes();

  /// The object that the developer is working on; null for none.
  static SceneObject* Selection();
  static void Select(SceneObject* object);

  void DrawLine(Vector3 from, Vector3 to);
  void DrawCube(Vector3 center, Vector3 size) { Add(Kind::Cube, center, size); }
  void DrawWireCube(Vector3 center, Vector3 size) { Add(Kind::WireCube, center, size); }
  void DrawSphere(Vector3 center, float radius) { Add(Kind::Sphere, center, Vector3(2 * radius)); }

  // These hold for what is drawn from now on. Every callback starts with white and the identity, so none need put
  // them back.
  Color color;
  Matrix4 matrix;

 private:
  void Add(Kind kind, Vector3 center, Vector3 size);
  void Collect();
  void Draw(DrawList& list) override;

  std::vector<Shape> shapes_;
  Ref<SceneObject> selection_;
};

/// A component that draws gizmos. It is asked while its object is active, whether or not it is enabled, and may change
/// the scene. What it throws is logged.
class GizmoSource {
 public:
  virtual void OnDrawGizmos(Gizmos& /*gizmos*/) {}
  /// While its object, or one above it, is selected.
  virtual void OnDrawGizmosSelected(Gizmos& /*gizmos*/) {}

 protected:
  GizmoSource();
  ~GizmoSource() = default;
};

}  // namespace host
